// The queue behind both simulated SDKs: order of delivery, and what "later" means.
#include <gtest/gtest.h>

#include "platform/sim/pending_events.h"

using namespace engine;

TEST(PendingEvents, DeliversByDueTimeThenByOrderAndNeverWithinOnePumpWhatThatPumpScheduled) {
  PendingEvents q;
  std::vector<std::string> seen;
  q.schedule(0.5, [&] { seen.push_back("b"); });
  q.schedule(0.2, [&] { seen.push_back("a"); });
  q.schedule(0.5, [&] {
    seen.push_back("c");
    q.schedule(0, [&] { seen.push_back("d"); });  // due now, but waits for the next pump
    q.deliverDue(99);                             // a nested pump does nothing
  });

  q.deliverDue(100);  // the first pump starts the clock: nothing scheduled so far is due
  EXPECT_TRUE(seen.empty());
  q.deliverDue(100.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
  q.deliverDue(100.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(q.size(), 0u);
}
