// Script lines from a descriptor (standard input) that stop at a quit signal: a read
// waits on the descriptor and on the quit signal's pipe together, so a runner blocked on
// a silent pipe still quits properly when it is told to.
#pragma once

#include <array>
#include <istream>
#include <streambuf>

namespace engine {

class InterruptibleInput : public std::streambuf {
 public:
  explicit InterruptibleInput(int fd) : fd_(fd) {}

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::array<char, 4096> buffer_{};
};

}  // namespace engine
