// Rows are kept by kind; a test's override swaps one row's step and puts it back.
#include "ads/AdKindTable.h"

#include <utility>

#include "platform/wiring.h"

AdKindTable::AdKindTable(std::initializer_list<Row> rows) {
  for (const Row& r : rows) {
    // A kind listed twice would silently lose its first step.
    if (!CURBSIDE_WIRED(!steps_.count(r.kind), "an ad kind listed twice in its table")) continue;
    steps_[r.kind] = r.step;
  }
}

void AdKindTable::run(int kind) const {
  auto it = steps_.find(kind);
  if (it == steps_.end() || !it->second) return;
  Step step = it->second;  // the step may change the table (a screen that asks again)
  step();
}

bool AdKindTable::wired(int kind) const {
  auto it = steps_.find(kind);
  return it != steps_.end() && static_cast<bool>(it->second);
}

AdKindTable::Override::Override(AdKindTable& table, int kind, Step step)
    : table_(table), kind_(kind), hadRow_(table.hasRow(kind)) {
  if (hadRow_) previous_ = table.steps_[kind];
  table.steps_[kind] = std::move(step);
}

AdKindTable::Override::~Override() {
  if (hadRow_) table_.steps_[kind_] = std::move(previous_);
  else table_.steps_.erase(kind_);
}
