/*
 * Maps run outcomes to and from their words by their place in one fixed table, counts a run's
 * moves from its letter string, and converts clock tick positions between a vector and text with
 * single blanks between the numbers.
 */
#include "app/records/run_record.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quarrion {
namespace {

// The order follows the enum's values, so a word's index is its outcome: OutcomeFromWord casts the
// index straight back.
constexpr std::array<const char*, 4> kOutcomeWords = {"abandoned", "exit", "dead", "timeout"};

}  // namespace

const char* OutcomeWord(RunOutcome outcome) {
  const std::size_t index = std::size_t(outcome);
  // A value past the table's end falls back to "abandoned".
  return index < kOutcomeWords.size() ? kOutcomeWords[index] : "abandoned";
}

bool OutcomeFromWord(const std::string& word, RunOutcome& outcome) {
  for (std::size_t i = 0; i < kOutcomeWords.size(); ++i) {
    if (word != kOutcomeWords[i]) continue;
    outcome = RunOutcome(i);
    return true;
  }
  return false;
}

int RunRecord::MoveCount() const { return int(std::count_if(moves.begin(), moves.end(), [](char c) { return c != '.'; })); }

std::string JoinClockTicks(const std::vector<int32_t>& ticks) {
  std::string text;
  for (int32_t tick : ticks) {
    if (!text.empty()) text += ' ';
    text += std::to_string(tick);
  }
  return text;
}

bool SplitClockTicks(const std::string& text, std::vector<int32_t>& ticks) {
  ticks.clear();
  const char* at = text.data();
  const char* end = at + text.size();
  // Empty text gives true with no ticks. Each number after the first needs exactly one blank
  // before it, so a leading, trailing or doubled blank, a sign, an int32 overflow or a smaller
  // value fails: "3 3 7" reads, "5 4" and "3 " do not.
  while (at < end) {
    if (!ticks.empty()) {
      if (*at != ' ') return false;
      ++at;
    }
    if (at == end || *at < '0' || *at > '9') return false;
    int32_t tick = 0;
    const auto [next, error] = std::from_chars(at, end, tick);
    if (error != std::errc() || next == at || tick < 0 || (!ticks.empty() && tick < ticks.back())) return false;
    ticks.push_back(tick);
    at = next;
  }
  return true;
}

}  // namespace quarrion
