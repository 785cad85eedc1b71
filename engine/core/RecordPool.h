// Plain records made in advance and handed out again and again.
//
// A record goes back by itself when its handle is dropped; its OnRecycled() then runs. Handles may outlive the pool.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Singleton.h"

namespace solitaire {

template <typename Record>
class RecordPool final : public Singleton<RecordPool<Record>> {
 public:
  using Handle = std::unique_ptr<Record, std::function<void(Record*)>>;

  // Fills the pool with `count` records; it never keeps more than `ceiling` at rest.
  void Init(std::size_t ceiling, std::size_t count) {
    ceiling_ = ceiling;
    while (resting_.size() < count) resting_.push_back(std::make_unique<Record>());
  }

  Handle Allocate() {
    if (resting_.empty()) resting_.push_back(std::make_unique<Record>());
    Handle record(resting_.back().release(), [this, life = this->Life()](Record* returned) {
      std::unique_ptr<Record> owned(returned);
      owned->OnRecycled();
      if (life.IsAlive() && resting_.size() < ceiling_) resting_.push_back(std::move(owned));
    });
    resting_.pop_back();
    return record;
  }

  std::size_t RestingCount() const { return resting_.size(); }

 private:
  std::size_t ceiling_ = 0;
  std::vector<std::unique_ptr<Record>> resting_;
};

}  // namespace solitaire
