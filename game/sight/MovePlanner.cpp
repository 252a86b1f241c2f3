#include "game/sight/MovePlanner.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace bot {
namespace {

constexpr int CLEAR = 1000;
constexpr int MAX_PRODUCT = 256;
constexpr size_t BEAM_WIDTH = 60;
constexpr double DISCOUNT = 0.9;

// A front row reduced to product ids (0: empty), with the shaded row seen behind it.
struct Front {
  bool triple = true;
  bool clearing = false;
  int places = 3;
  std::array<int, 3> ids{0, 0, 0};
  std::array<int, 3> back{0, 0, 0};
  bool hasBack = false;
  std::array<bool, 3> touchable{true, true, true};
};

using State = std::vector<Front>;

int Count(const Front& f, int id) {
  int n = 0;
  for (int k = 0; k < f.places; ++k) n += f.ids[static_cast<size_t>(k)] == id ? 1 : 0;
  return n;
}

bool IsTriple(const Front& f) {
  return f.triple && f.ids[0] != 0 && f.ids[0] == f.ids[1] && f.ids[1] == f.ids[2];
}

int Slot(int id) { return std::clamp(id, 0, MAX_PRODUCT - 1); }

// Goods of a product in front rows that can be picked up.
int Pickable(const State& state, int id) {
  int n = 0;
  for (const Front& f : state) {
    if (f.clearing) continue;
    for (int k = 0; k < f.places; ++k) n += Slot(f.ids[static_cast<size_t>(k)]) == Slot(id) ? 1 : 0;
  }
  return n;
}

int Potential(const State& state) {
  int free = 0;
  for (const Front& f : state) {
    if (f.triple && !f.clearing) free += Count(f, 0);
  }
  int total = 0;
  static const int kFreePenalty[4] = {-2000, -500, -200, -60};
  if (free < 4) total += kFreePenalty[free];
  for (const Front& f : state) {
    if (!f.triple || f.clearing) continue;
    const int empties = Count(f, 0);
    if (empties == 3) {
      total += 10;
      continue;
    }
    int pair = 0;
    for (int k = 0; k < 3 && pair == 0; ++k) {
      const int id = f.ids[static_cast<size_t>(k)];
      if (id != 0 && Count(f, id) == 2) pair = id;
    }
    if (pair != 0) {
      if (empties == 1) {
        total += 100;
        // A third in sight, somewhere else, makes the pair a triple next move.
        if (Pickable(state, pair) > 2) total += 80;
      } else {
        total += 25;
      }
    } else if (empties == 0) {
      total -= 120;
    } else if (empties == 1) {
      total -= 30;
    }
  }
  return total;
}

// A front that was emptied or cleared: the shaded row behind comes forward, if any.
int Advance(Front& f) {
  if (!f.hasBack) {
    f.ids = {0, 0, 0};
    return 0;
  }
  f.ids = f.back;
  f.back = {0, 0, 0};
  f.hasBack = false;
  int reward = 25;
  if (IsTriple(f)) {
    f.ids = {0, 0, 0};
    reward += CLEAR;
  }
  return reward;
}

struct Step {
  int from, place, to, toPlace;
};

std::vector<Step> Steps(const State& state) {
  std::vector<Step> steps;
  for (size_t a = 0; a < state.size(); ++a) {
    const Front& from = state[a];
    if (from.clearing) continue;
    // Three equal goods that did not clear (a row that came forward after a clear): taking one
    // and putting it back makes the shelf look at its row again.
    if (IsTriple(from) && from.touchable[0]) {
      steps.push_back({static_cast<int>(a), 0, static_cast<int>(a), 0});
      continue;
    }
    for (int i = 0; i < from.places; ++i) {
      if (from.ids[static_cast<size_t>(i)] == 0 || !from.touchable[static_cast<size_t>(i)])
        continue;
      for (size_t b = 0; b < state.size(); ++b) {
        const Front& to = state[b];
        if (b == a || !to.triple || to.clearing) continue;
        for (int j = 0; j < 3; ++j) {
          if (to.ids[static_cast<size_t>(j)] == 0 && to.touchable[static_cast<size_t>(j)]) {
            steps.push_back({static_cast<int>(a), i, static_cast<int>(b), j});
            break;
          }
        }
      }
    }
  }
  return steps;
}

// The state after a step and what the step earned at once (clears, rows revealed).
int Apply(State& state, const Step& s) {
  Front& src = state[static_cast<size_t>(s.from)];
  Front& dst = state[static_cast<size_t>(s.to)];
  if (s.from == s.to) return CLEAR + Advance(src);
  const int id = src.ids[static_cast<size_t>(s.place)];
  src.ids[static_cast<size_t>(s.place)] = 0;
  dst.ids[static_cast<size_t>(s.toPlace)] = id;
  int reward = 0;
  if (IsTriple(dst)) reward += CLEAR + Advance(dst);
  if (src.triple && Count(src, 0) == 3) reward += Advance(src);
  if (!src.triple) reward += 5;  // what shows next on a single shelf is a surprise
  return reward;
}

std::vector<int> Key(const State& state) {
  std::vector<int> key;
  for (const Front& f : state) {
    key.insert(key.end(), f.ids.begin(), f.ids.end());
    key.insert(key.end(), f.back.begin(), f.back.end());
  }
  return key;
}

State StateOf(const BoardSight& sight) {
  State state;
  for (const SeenShelf& seen : sight.shelves) {
    Front f;
    f.triple = seen.triple;
    f.clearing = seen.clearing;
    f.places = static_cast<int>(std::min<size_t>(3, seen.front.size()));
    for (int k = 0; k < f.places; ++k) {
      f.ids[static_cast<size_t>(k)] = seen.front[static_cast<size_t>(k)].product;
      f.touchable[static_cast<size_t>(k)] = seen.front[static_cast<size_t>(k)].touchable;
    }
    f.back = seen.back;
    f.hasBack = seen.hasBack;
    state.push_back(f);
  }
  return state;
}

}  // namespace

std::optional<Move> MovePlanner::Choose(const BoardSight& sight) const {
  const State state = StateOf(sight);
  const int now = Potential(state);

  // A narrow search a few moves deep: sooner gains count more, and the board reached at the
  // end of a line counts for what it promises.
  struct Line {
    State state;
    int first = 0;
    double earned = 0.0;
    double value = 0.0;
  };
  const std::vector<Step> firsts = Steps(state);
  if (firsts.empty()) return std::nullopt;
  std::vector<Line> lines;
  for (size_t i = 0; i < firsts.size(); ++i) {
    Line line{state, static_cast<int>(i), 0.0, 0.0};
    line.earned = Apply(line.state, firsts[i]);
    auto seen = visits_.find(Key(line.state));
    if (seen != visits_.end()) line.earned -= 300.0 * seen->second;
    line.value = line.earned + Potential(line.state) - now;
    lines.push_back(std::move(line));
  }
  auto byValue = [](const Line& a, const Line& b) { return a.value > b.value; };
  std::stable_sort(lines.begin(), lines.end(), byValue);
  double bestValue = lines.front().value;
  int bestFirst = lines.front().first;
  // Each depth weighs every step from the lines kept on a scratch board and keeps only the
  // small record; the boards of the few best are made again, so the thousands of others cost no
  // board of their own. Ties keep the order the steps were found in.
  struct Candidate {
    double value;
    double earned;
    size_t parent;
    Step step;
    size_t order;
  };
  auto better = [](const Candidate& a, const Candidate& b) {
    return a.value > b.value || (a.value == b.value && a.order < b.order);
  };
  double weight = 1.0;
  State scratch;
  std::vector<Candidate> next;
  for (int depth = 2; depth <= depth_; ++depth) {
    weight *= DISCOUNT;
    if (lines.size() > BEAM_WIDTH) lines.resize(BEAM_WIDTH);
    next.clear();
    for (size_t p = 0; p < lines.size(); ++p) {
      for (const Step& step : Steps(lines[p].state)) {
        scratch = lines[p].state;
        const double earned = lines[p].earned + weight * Apply(scratch, step);
        next.push_back(
            {earned + weight * (Potential(scratch) - now), earned, p, step, next.size()});
      }
    }
    if (next.empty()) break;
    const size_t keep = std::min(BEAM_WIDTH, next.size());
    std::partial_sort(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(keep), next.end(),
                      better);
    if (next.front().value > bestValue) {
      bestValue = next.front().value;
      bestFirst = lines[next.front().parent].first;
    }
    if (depth == depth_) break;
    std::vector<Line> kept;
    kept.reserve(keep);
    for (size_t i = 0; i < keep; ++i) {
      const Candidate& c = next[i];
      Line line{lines[c.parent].state, lines[c.parent].first, c.earned, c.value};
      Apply(line.state, c.step);
      kept.push_back(std::move(line));
    }
    lines = std::move(kept);
  }

  const Step& chosen = firsts[static_cast<size_t>(bestFirst)];
  return Move{chosen.from, chosen.place, chosen.to, chosen.toPlace, static_cast<int>(bestValue)};
}

void MovePlanner::Played(const BoardSight& sight, const Move& move) {
  State after = StateOf(sight);
  if (move.fromShelf >= static_cast<int>(after.size()) ||
      move.toShelf >= static_cast<int>(after.size())) {
    return;
  }
  Apply(after, {move.fromShelf, move.fromPlace, move.toShelf, move.toPlace});
  ++visits_[Key(after)];
}

}  // namespace bot
