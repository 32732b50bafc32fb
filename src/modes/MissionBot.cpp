/*
 * Plays a mission without a player and reports whether it can be won. Play runs one seed to its
 * end, asking Choose for each swipe and the board for its outcome; PlaySeeds adds such runs up
 * into a summary, and Check turns the summary into a message once the definition itself has no
 * faults. The random source is shared by the whole engine and is seeded afresh before each board
 * is built, so the order of seeding and building matters.
 */
#include "src/modes/MissionBot.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/core/Random.h"
#include "src/modes/BotBoard.h"
#include "src/modes/GameMissionSetting.h"
#include "src/modes/MissionFaults.h"

namespace Core::Game::Mission::Bot {

using Core::Game::GameSwipeDirection;
using Core::Game::Mission::LimitationType;

namespace {

// The order settles ties: Choose keeps the first of equally good swipes, so changing it changes
// the runs a seed gives.
constexpr std::array<GameSwipeDirection, 4> Directions{GameSwipeDirection::Up, GameSwipeDirection::Down,
                                                       GameSwipeDirection::Right, GameSwipeDirection::Left};

// A limit the mission lacks stays at the largest int, so the comparisons in Play need no special
// case for it.
struct Limits {
    int steps = std::numeric_limits<int>::max();
    int swipes = std::numeric_limits<int>::max();
};

// A later entry of the same type replaces an earlier one. A time limit of 30 becomes 60 swipes at
// two per second; the product is capped while still a double, because converting one too large for
// an int is undefined.
Limits LimitsOf(const Core::Game::Mission::GameMissionSetting& mission) {
    Limits limits;
    for (const auto& limit : mission.LimitationsData) {
        if (limit.Type == LimitationType::Steps) limits.steps = limit.TargetValue;
        // The countdown runs out at the limit: the last swipe that counts comes before it.
        if (limit.Type == LimitationType::Time)
            limits.swipes = static_cast<int>(
                std::min<double>(limit.TargetValue * MissionBot::SwipesPerSecond, std::numeric_limits<int>::max()));
    }
    return limits;
}

// The best of the swipes that move something, judged by the best position one more swipe can reach from it.
std::optional<GameSwipeDirection> Choose(BotBoard& board, const BotPosition& now) {
    std::optional<GameSwipeDirection> best;
    // Starts below every finite value, so a bad swipe is still chosen when it is the only one that
    // moves.
    double bestValue = -std::numeric_limits<double>::infinity();
    for (const GameSwipeDirection first : Directions) {
        bool moved = false;
        const BotPosition after = board.Play(now, first, false, moved);
        if (!moved) continue;
        double value = after.value;
        if (!after.won && !after.full) {
            // Each better second swipe lifts the value halfway to its own: from 10, a look ahead
            // worth 20 gives 15, and a next one worth 18 gives 16.5. A worse one changes nothing.
            // Won and full positions are not looked past and keep their own value.
            for (const GameSwipeDirection second : Directions) {
                bool movedAgain = false;
                const BotPosition ahead = board.Play(after, second, false, movedAgain);
                if (movedAgain) value = std::max(value, 0.5 * value + 0.5 * ahead.value);
            }
        }
        if (value > bestValue) {
            bestValue = value;
            best = first;
        }
    }
    // Empty when none of the four swipes moved anything, which Play reports as "no move".
    return best;
}

}  // namespace

BotRun MissionBot::Play(std::shared_ptr<const Core::Game::Mission::GameMissionSetting> mission, std::uint32_t seed) {
    Engine::Random::Seed(seed);
    // Read before the mission pointer is moved into the board; after that move it is null.
    const Limits limits = LimitsOf(*mission);
    BotBoard board(std::move(mission));
    BotPosition position = board.Start();
    BotRun run;
    // Captures by reference, so it records the swipe count of the position current when the run
    // ends.
    const auto end = [&run, &position](bool won, std::string why) {
        run.won = won;
        run.swipes = position.swipes;
        run.end = std::move(why);
        return run;
    };
    while (true) {
        if (position.swipes >= limits.swipes) return end(false, "time");
        const std::optional<GameSwipeDirection> direction = Choose(board, position);
        if (!direction) return end(false, "no move");
        bool moved = false;
        position = board.Play(position, *direction, true, moved);
        run.moves.push_back(*direction);
        // Tested before the win, so a swipe that both fills the board and reaches the goals counts
        // as lost.
        if (position.full) return end(false, "full board");
        // The goals hear the turn before the limits do: a win on the last allowed shift stands.
        if (position.won) return end(true, {});
        if (position.countShifts >= limits.steps) return end(false, "steps");
    }
}

BotSummary MissionBot::PlaySeeds(const std::shared_ptr<const Core::Game::Mission::GameMissionSetting>& mission,
                                 int seeds) {
    BotSummary summary;
    for (int seed = 1; seed <= seeds; ++seed) {
        const BotRun run = Play(mission, static_cast<std::uint32_t>(seed));
        ++summary.runs;
        if (run.won) {
            ++summary.won;
            // Only won runs add their swipes, which makes MeanSwipes the mean of the wins.
            summary.wonSwipes += run.swipes;
        } else {
            ++summary.ends[run.end];
        }
    }
    return summary;
}

std::vector<std::string> MissionBot::Check(
    const std::shared_ptr<const Core::Game::Mission::GameMissionSetting>& mission, int seeds) {
    std::vector<std::string> faults = FindMissionFaults(*mission);
    // The runs are played only for a definition without faults, so the bot adds at most one
    // message.
    if (faults.empty())
        if (std::string fault = PlaySeeds(mission, seeds).Fault(); !fault.empty()) faults.push_back(std::move(fault));
    return faults;
}

std::string BotSummary::Losses() const {
    std::string losses;
    // The map keeps its keys sorted, so the reasons come out in alphabetical order, not in the
    // order they occurred.
    for (const auto& [end, count] : ends) losses += (losses.empty() ? "" : ", ") + end + " " + std::to_string(count);
    return losses;
}

std::string BotSummary::Fault() const {
    if (won > 0) return {};
    return "the bot won none of " + std::to_string(runs) + " runs within its limits (" + Losses() + ")";
}

}  // namespace Core::Game::Mission::Bot
