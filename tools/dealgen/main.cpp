// dealgen: makes, solves and verifies the game's winnable deals.

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <map>
#include <stdexcept>

#include "tools/dealgen/DatabaseFile.h"
#include "tools/dealgen/DealMaker.h"
#include "tools/dealgen/ParallelFor.h"
#include "tools/dealgen/Solver.h"

namespace solitaire::dealgen {
namespace {

using GConstDefine::FIRST_DEAL_ID;
using GConstDefine::LAST_DEAL_ID;

constexpr std::string_view USAGE = R"(Usage:
  dealgen solve --draw 1|3 ID-OR-DEAL-STRING   print a win as pilot commands; exit 1 when none is found
  dealgen verify [--every N]                   solve the shipped deals again and replay each win by the game's rules
  dealgen winrate --draw 1|3 [--deals N] [--positions N]
                                               report how many random deals the solver wins
  dealgen make LIST                            pick the deals to ship and write their list
  dealgen expand LIST DATABASE                 turn the list into the game's deal database

verify, winrate and make take --jobs N, the threads to use; by default one for each core.
)";
// Kept apart from EXIT_FAILURE, which means that a command ran to its end but found no win, or
// found faults.
constexpr int EXIT_ERROR = 2;

// A mistake in the command line itself. Run catches it ahead of the other exceptions and prints
// the usage after the message.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole text has to be the number: "12" gives 12, while "12x", an empty text and a value too
// large for an int give nothing.
std::optional<int> ToInt(std::string_view text) {
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && stop == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// The command line. A command takes its options first, and then what is left as its operands.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  // Takes the option and its value out of the words, so that what remains can be counted as
  // operands: from "--draw 3 17" it returns 3 and leaves "17". One call removes one occurrence; a
  // repeated option stays behind among the operands.
  int Option(std::string_view name, int fallback) {
    const auto option = std::ranges::find(words_, name);
    if (option == words_.end()) return fallback;
    // A missing value and one that is no number both become 0, and so meet the same error as a
    // typed 0.
    const int value = option + 1 == words_.end() ? 0 : ToInt(option[1]).value_or(0);
    if (value < 1) throw UsageError(fmt::format("{} takes a number above 0", name));
    // The check above has to come first: a value of 1 or more proves that a word follows the
    // option, so option + 2 is still inside the vector.
    words_.erase(option, option + 2);
    return value;
  }

  // Option refuses a typed 0, so 0 here can only mean that no --jobs was given.
  int Jobs() { return Option("--jobs", 0); }

  int DrawCount() {
    // The fallback of 0 is neither draw count, which makes --draw a required option.
    const int count = Option("--draw", 0);
    if (count != DRAW_ONE && count != DRAW_THREE) throw UsageError("--draw must be 1 or 3");
    return count;
  }

  // Call this after the options have been taken, or their words are counted, too. The reference
  // points into this object and lasts no longer than it does.
  const std::vector<std::string>& Operands(size_t count) const {
    if (words_.size() != count) throw UsageError("wrong number of arguments");
    return words_;
  }

 private:
  std::vector<std::string> words_;
};

// Finds the database from the place of the running program, not from the working directory:
// PREFIX/bin/dealgen reads below PREFIX/share.
std::vector<LevelData> ShippedDeals(int firstId, int lastId) {
  const auto prefix = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
  return ReadDatabase(prefix / "share/solitaire/Data/games_v1", firstId, lastId);
}

CardList FindDeal(const std::string& idOrDealString) {
  std::string text = idOrDealString;
  // The guide deal has its own text and is not looked up in the database. Text that is no number
  // leaves the id empty, which equals no id and fails the second test as well, so it goes to
  // ParseDeal as it stands.
  if (const std::optional<int> id = ToInt(text); id == GUIDE_DEAL_ID) {
    text = GUIDE_DEAL;
  } else if (id) {
    const std::vector<LevelData> rows = ShippedDeals(*id, *id);
    if (rows.empty()) throw std::runtime_error(fmt::format("there is no deal {}", *id));
    text = rows.front().deck;
  }
  const std::optional<CardList> deal = ParseDeal(text);
  if (!deal) throw std::runtime_error("a deal string is 52 different card codes joined by \";\"");
  return *deal;
}

int SolveCommand(Arguments arguments) {
  const int drawCount = arguments.DrawCount();
  const CardList deal = FindDeal(arguments.Operands(1).front());
  const std::optional<Solution> solution = Solve(deal, drawCount, THOROUGH_SEARCH);
  if (!solution) {
    fmt::print(stderr, "no win found\n");
    return EXIT_FAILURE;
  }
  // The replay comes before the first line of output, so a win that the rules refuse prints no
  // commands at all. The error ends in Run as EXIT_ERROR.
  if (!Replay(deal, drawCount, *solution)) throw std::logic_error("the game's rules refuse the solver's win");
  for (const Action& action : *solution) {
    if (action.IsStockTap()) {
      fmt::print("tap-stock\n");
    } else {
      fmt::print("drag {} {}\n", action.card, GameUtils::PosId(action.target));
    }
  }
  return EXIT_SUCCESS;
}

int VerifyCommand(Arguments arguments) {
  const int every = arguments.Option("--every", 1);
  const int jobs = arguments.Jobs();
  // Called for its check alone: a stray word stops the command before any deal is read.
  arguments.Operands(0);

  // Counted by the worker threads as well as by the loop over the rows, hence atomic.
  std::atomic<int> faults = 0;
  const auto report = [&](int id, std::string_view fault) {
    fmt::print("deal {}: {}\n", id, fault);
    ++faults;
  };

  const std::vector<LevelData> rows = ShippedDeals(FIRST_DEAL_ID, LAST_DEAL_ID);
  if (std::ssize(rows) != DEAL_COUNT)
    throw std::runtime_error(fmt::format("{} deals are missing", DEAL_COUNT - std::ssize(rows)));

  // The keys view the deck texts inside the rows and the sample points at the rows themselves, so
  // the vector must stay unchanged until the verifying is done.
  std::map<std::string_view, int> idOfDeck;
  std::vector<const LevelData*> sample;
  for (const LevelData& row : rows) {
    // emplace keeps the entry that is there already, so a third copy of a deck is reported against
    // the first deal as well, not against the second.
    const auto [first, isNew] = idOfDeck.emplace(row.deck, row.id);
    if (!isNew) report(row.id, fmt::format("the same as deal {}", first->second));
    // With --every 10 this takes the first deal, the eleventh and so on, and also each deal that
    // NeedsEasyDeal picks out. The search for equal decks above still covers all rows.
    if ((row.id - FIRST_DEAL_ID) % every == 0 || NeedsEasyDeal(row.id)) sample.push_back(&row);
  }
  ParallelFor("verifying", static_cast<int>(sample.size()), jobs, [&](int index) {
    if (const std::optional<std::string> fault = FindFault(*sample[index])) report(sample[index]->id, *fault);
  });
  fmt::print("{} deals played in both draw counts, {} faults\n", sample.size(), faults.load());
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int WinRateCommand(Arguments arguments) {
  const int drawCount = arguments.DrawCount();
  const int deals = arguments.Option("--deals", 10'000);
  const int positions = arguments.Option("--positions", 1'000'000);
  const int jobs = arguments.Jobs();
  arguments.Operands(0);

  std::atomic<int> won = 0;
  std::atomic<int> refused = 0;
  ParallelFor("solving", deals, jobs, [&](int seed) {
    const CardList deal = DealFromSeed(seed);
    const std::optional<Solution> solution = Solve(deal, drawCount, positions);
    // A deal without a solution adds to neither counter. A win that the replay refuses is left out
    // of the rate and makes the command fail.
    if (solution) ++(Replay(deal, drawCount, *solution) ? won : refused);
  });
  fmt::print("won {} of {} ({:.2f}%); the game's rules refused {} wins\n", won.load(), deals, 100.0 * won / deals,
             refused.load());
  return refused == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int MakeCommand(Arguments arguments) {
  const int jobs = arguments.Jobs();
  const std::string path = arguments.Operands(1).front();
  std::vector<ListedDeal> deals(DEAL_COUNT);
  // The vector has its full size beforehand and each index writes its own element, so the threads
  // need no lock and the list is in id order whichever deal is finished first.
  ParallelFor("making", DEAL_COUNT, jobs, [&](int index) { deals[index] = MakeDeal(FIRST_DEAL_ID + index); });

  std::ofstream list(path);
  WriteDealList(deals, list);
  // A file that did not open and a write that failed both leave the stream in a failed state, so
  // this one check after the flush covers them.
  if (!list.flush()) throw std::runtime_error("cannot write " + path);
  return EXIT_SUCCESS;
}

int ExpandCommand(Arguments arguments) {
  const std::vector<std::string>& paths = arguments.Operands(2);
  std::ifstream list(paths[0]);
  if (!list) throw std::runtime_error("cannot read " + paths[0]);
  WriteDatabase(ReadDealList(list), paths[1]);
  return EXIT_SUCCESS;
}

// The try block spans the whole function, so whatever standard exception a command throws ends as
// a message and EXIT_ERROR.
int Run(const std::vector<std::string>& words) try {
  const std::map<std::string_view, int (*)(Arguments)> commands = {{"solve", SolveCommand},
                                                                   {"verify", VerifyCommand},
                                                                   {"winrate", WinRateCommand},
                                                                   {"make", MakeCommand},
                                                                   {"expand", ExpandCommand}};
  // Tested before the command is looked up, so --help works alone and anywhere among the words of
  // a command.
  if (std::ranges::count(words, "--help") > 0) {
    fmt::print("{}", USAGE);
    return EXIT_SUCCESS;
  }
  if (words.empty() || !commands.contains(words.front())) throw UsageError("which command?");
  return commands.at(words.front())(Arguments({words.begin() + 1, words.end()}));
} catch (const UsageError& error) {
  fmt::print(stderr, "dealgen: {}\n{}", error.what(), USAGE);
  return EXIT_ERROR;
} catch (const std::exception& error) {
  fmt::print(stderr, "dealgen: {}\n", error.what());
  return EXIT_ERROR;
}

}  // namespace
}  // namespace solitaire::dealgen

int main(int argc, char** argv) { return solitaire::dealgen::Run({argv + 1, argv + argc}); }
