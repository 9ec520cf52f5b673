// Levels of the default set played to their exits by the stored solutions, with rewinds thrown in
// and the undone passes played again: every level ends exactly as the plain run of it does.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "core/cave_set_file.h"
#include "tests/rewind/rewind_run.h"

namespace quarrion::test {
namespace {

struct Solution {
  int cave = 0;
  int level = 0;
  std::string letters;
};

std::vector<Solution> EveryNinthSolution() {
  std::vector<Solution> out;
  std::ifstream in(QUARRION_TEST_DATA "/solutions.txt");
  std::string line;
  for (int n = 0; std::getline(in, line);) {
    if (line.size() < 4 || line[0] < 'A' || line[0] > 'T' || line[1] < '1' || line[1] > '5') continue;
    if (n++ % 9 == 0) out.push_back(Solution{line[0] - 'A', line[1] - '1', line.substr(3)});
  }
  return out;
}

TEST(RewindOnTheDefaultSet, SolutionsWithRewindsEndAsTheirPlainRuns) {
  auto caves = std::make_unique<CaveSet>();
  ASSERT_TRUE(ReadCaveSetFile(QUARRION_DEFAULT_CAVES, *caves)) << "no cave set at " << QUARRION_DEFAULT_CAVES;
  const std::vector<Solution> solutions = EveryNinthSolution();
  ASSERT_GE(solutions.size(), std::size_t{10});
  std::mt19937 draw(9);
  for (const Solution& s : solutions) {
    SCOPED_TRACE(std::string(1, char('A' + s.cave)) + char('1' + s.level));
    RewindRun plain(*caves, s.cave, s.level, false);
    plain.Play(s.letters);
    ASSERT_EQ(plain.play().phase, PhaseTimeBonus) << "the solution no longer reaches the exit";
    RewindRun run(*caves, s.cave, s.level);
    while (run.kept.size() < s.letters.size()) {
      const std::size_t n = std::min(s.letters.size() - run.kept.size(), std::size_t(1 + draw() % 40));
      run.Play(s.letters.substr(run.kept.size(), n));
      if (run.play().phase != PhasePlay) break;
      run.RewindPasses(int(draw() % 25));
      run.GoOn();
    }
    EXPECT_EQ(run.kept, s.letters);
    ExpectSameState(run.game(), plain.game(), run.shell.view, plain.shell.view);
  }
}

}  // namespace
}  // namespace quarrion::test
