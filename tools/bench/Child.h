// A program that the benchmarks start and talk to through its standard input and output. It ends with this object.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace solitaire::bench {

class Child {
 public:
  // An empty value in `environment` takes the variable away.
  explicit Child(std::vector<std::string> command, const std::map<std::string, std::string>& environment = {});
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  pid_t Id() const { return id_; }
  void Write(char byte) const { Write(std::string(1, byte)); }
  void Write(const std::string& text) const;
  // Waits for output; empty once the program has ended.
  std::string Read() const;
  bool HasOutput(int wait_milliseconds = 0) const;

 private:
  pid_t id_ = 0;
  int socket_ = -1;
};

}  // namespace solitaire::bench
