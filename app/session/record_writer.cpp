/*
 * A worker thread takes jobs from jobs_ under queueMutex_ and writes each one with storeMutex_
 * held. It appends each result for TakeResults. Flush waits on done_ until the queue is empty and
 * no write is in progress; With relies on it so reads see every queued write. The destructor sets
 * stopping_, wakes the worker and joins it, and the worker drains the queue before returning.
 */
#include "app/session/record_writer.h"

#include <utility>

namespace quarrion {

RecordWriter::RecordWriter(std::unique_ptr<RecordStore> store) : store_(std::move(store)) {
  // The thread starts in the body, after every member is constructed, so Work never meets an
  // unbuilt queue or mutex.
  thread_ = std::thread([this] { Work(); });
}

RecordWriter::~RecordWriter() {
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void RecordWriter::AddRun(RunRecord run) {
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    jobs_.push_back(Job{false, std::move(run), {}});
  }
  wake_.notify_one();
}

void RecordWriter::AddGame(GameRecord game) {
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    jobs_.push_back(Job{true, {}, std::move(game)});
  }
  wake_.notify_one();
}

void RecordWriter::Flush() {
  std::unique_lock<std::mutex> lock(queueMutex_);
  done_.wait(lock, [this] { return jobs_.empty() && !writing_; });
}

std::vector<WriteResult> RecordWriter::TakeResults() {
  std::lock_guard<std::mutex> lock(queueMutex_);
  return std::exchange(results_, {});
}

void RecordWriter::Work() {
  std::unique_lock<std::mutex> lock(queueMutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and everything is written
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    writing_ = true;
    // The queue lock is released during the write so AddRun and AddGame can queue without waiting
    // for the store.
    lock.unlock();
    WriteResult result = Write(job);
    lock.lock();
    writing_ = false;
    results_.push_back(std::move(result));
    // Flush waiters are woken only once the queue has emptied; writing_ is already false by then.
    if (jobs_.empty()) done_.notify_all();
  }
}

WriteResult RecordWriter::Write(const Job& job) {
  std::lock_guard<std::mutex> lock(storeMutex_);
  WriteResult result;
  result.game = job.game;
  if (job.game) {
    result.gameRecord = job.gameRecord;
    result.place = store_->AddGame(job.gameRecord);
    return result;
  }
  result.runId = store_->AddRun(job.run);
  result.run = job.run;
  result.run.id = result.runId;
  // Only the result's copy is stripped; the store received the whole run above. A runId of 0 skips
  // the new-best lookup.
  result.run.moves.clear();
  result.run.clockTicks.clear();
  if (result.runId != 0) result.best = store_->NewBestOf(result.runId);
  return result;
}

}  // namespace quarrion
