// The benchmarks: a farm entered again, then panned and walked on; a battle at sea fought by auto-play. Frame by
// frame, with the time of each part.

#include <sys/resource.h>

#include <chrono>
#include <numeric>

#include "Worktree.h"
#include "core/GameManager.h"
#include "core/scenes/FarmStartData.h"
#include "data/VolatilityKey.h"
#include "drive/Bench.h"
#include "drive/Journey.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreManager.h"
#include "explore/scene/ExploreMenu.h"
#include "explore/view/ExploreSceneEffectManager.h"
#include "explore/view/PartsBattleEffects.h"
#include "farm/Farm.h"
#include "platform/base/FrameLoop.h"
#include "platform/base/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/UiQuery.h"

namespace Drive {

namespace {

using MrlApp::GameManager;
using namespace MrlApp::Scenes::Farm;
using Stopwatch = std::chrono::steady_clock;

// A turn pans for PanFrames, lets go after a rest, then taps a cell to walk to and watches the walk.
constexpr int TurnFrames = 150;
constexpr int PanFrames = 45;
constexpr int RestFrames = 12;
constexpr int WalkFrame = 75;
constexpr float PanPixels = 320;
// How far from the middle of the view the avatar is sent, in cells.
constexpr int WalkNear = 4, WalkFar = 9;
constexpr double BytesPerMegabyte = 1024.0 * 1024.0;
// The measured frames start above the middle of the farm, not at the landing place on its edge.
constexpr int MiddleCell = 64;

double MillisecondsBetween(Stopwatch::time_point from, Stopwatch::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / CountOf(values);
}

// Nearest rank.
double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const int rank = (CountOf(values) * percent + 99) / 100;
    return values.at(std::max(rank, 1) - 1);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024.0 / BytesPerMegabyte;
}

int CountDrawCalls(const DrawList& drawing) {
    return static_cast<int>(
        std::ranges::count(drawing.Commands(), DrawList::Command::Kind::Triangles, &DrawList::Command::kind));
}

// What a touch there would reach: the farm's ground, and no object on it.
bool IsBareGround(Vec2 point) {
    const Rect screen = Rect::Between(Vec2(0), Screen::Size());
    return screen.Contains(point) && !UiQuery::Raycast(point) && !FarmFigureAt(point);
}

bool TakesTaps() { return IsFarmLive() && !UiQuery::Raycast(Screen::Size() / 2.f); }

// A free cell of owned land near the middle of the view, on the side that this turn looks at.
std::optional<Vec2> WalkPoint(int turn) {
    const IVec2 centre = FarmCellAt(ScreenToFarm(Screen::Size() / 2.f));
    const IVec2 side = std::array{IVec2(1, 0), IVec2(0, 1), IVec2(-1, 0), IVec2(0, -1)}[turn % 4];
    for (int distance = WalkNear; distance <= WalkFar; ++distance) {
        for (int across = 0; across <= distance; ++across) {
            for (const int sign : {1, -1}) {
                const IVec2 cell = centre + side * distance + IVec2(side.y, side.x) * across * sign;
                if (!IsFarmCellFree(cell.x, cell.y)) continue;
                const Vec2 point = FarmToScreen(FarmCellPoint(cell.x, cell.y));
                if (IsBareGround(point)) return point;
            }
        }
    }
    return {};
}

// A place to take hold of the farm, on bare ground if there is some.
Vec2 PanGrip() {
    constexpr std::array Shares{Vec2(0.5f), Vec2(0.3f, 0.5f), Vec2(0.7f, 0.5f), Vec2(0.5f, 0.3f), Vec2(0.5f, 0.7f)};
    for (const Vec2& share : Shares) {
        if (IsBareGround(Screen::Size() * share)) return Screen::Size() * share;
    }
    for (const Vec2& share : Shares) {
        if (!UiQuery::Raycast(Screen::Size() * share)) return Screen::Size() * share;
    }
    throw Failure("there is nowhere to take hold of the farm");
}

// The touches of each frame.
class Choreography {
public:
    void Play(int frame) {
        const int turn = frame / TurnFrames, phase = frame % TurnFrames;
        if (phase == 0) {
            _grip = PanGrip();
            // Right, down, left and up again, so that the view comes back.
            _way = std::array{Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1)}[turn % 4] * PanPixels;
            Input::PointerDown({0, _grip});
        } else if (phase <= PanFrames) {
            Input::PointerMove({0, _grip + _way * (static_cast<float>(phase) / PanFrames)});
        } else if (phase == PanFrames + RestFrames) {
            Input::PointerUp({0, _grip + _way});
        } else if (phase == WalkFrame) {
            _tap = WalkPoint(turn);
            if (_tap) Input::PointerDown({0, *_tap});
        } else if (phase == WalkFrame + 1 && _tap) {
            Input::PointerUp({0, *_tap});
        }
    }

private:
    Vec2 _grip, _way;
    std::optional<Vec2> _tap;
};

// One measured frame: its update and draw list (cpu), the same with its rasterising (whole), and the same draw list
// rasterised again alone (floor).
struct FrameTimes {
    double cpu = 0, whole = 0, floor = 0;
};

FrameTimes TimedFrame(Journey& journey) {
    Window& window = journey.application.GetWindow();
    Stopwatch::time_point start, drawn, shown;
    journey.StepWith([&] {
        start = Stopwatch::now();
        FrameLoop::Step();
        window.Draw();
        drawn = Stopwatch::now();
        window.Present();
        shown = Stopwatch::now();
    });
    window.Present();
    return {MillisecondsBetween(start, drawn), MillisecondsBetween(start, shown),
            MillisecondsBetween(shown, Stopwatch::now())};
}

// What the benches keep of each measured frame.
struct FrameSamples {
    std::vector<double> cpu, whole, floor;
    double drawCalls = 0;

    void Take(Journey& journey, const Window& window) {
        const FrameTimes times = TimedFrame(journey);
        cpu.push_back(times.cpu);
        whole.push_back(times.whole);
        floor.push_back(times.floor);
        drawCalls += CountDrawCalls(window.LastDrawing());
    }
};

// The farm is loaded again, as after another screen, until it takes taps.
double Enter(Journey& journey) {
    Window& window = journey.application.GetWindow();
    const Handle<Component> before = FarmNow();
    GameManager::SetVolatilityData<Ref<FarmStartData>>(MrlApp::VolatilityKey::FarmStartData,
                                                       Make<FarmStartData>(false));
    const auto start = Stopwatch::now();
    GameManager::SceneChange(MrlApp::SceneId::SceneMoveFarm);
    for (int frame = 0;; ++frame) {
        if (FarmNow() != before && TakesTaps()) return MillisecondsBetween(start, Stopwatch::now());
        if (frame == Journey::PatienceFrames) throw Failure("the farm does not come back");
        journey.StepWith([&] {
            FrameLoop::Step();
            window.Draw();
        });
    }
}

void Run(Journey& journey, Arguments& arguments) {
    const int frames = RoundToInt(arguments.Number());
    if (frames < 1) throw std::invalid_argument("a bench needs frames");
    journey.Await([] { return TakesTaps() ? "" : "the farm does not take taps"; });
    Window& window = journey.application.GetWindow();
    // A player leaves a farm that has been on the screen. The drive draws only for shots, so without this the
    // first frame measured would be the first ever drawn, its screen's every letter new to the glyph atlas.
    window.Draw();
    const double enterMs = Enter(journey);
    LookAtFarmPoint(FarmCellPoint(MiddleCell, MiddleCell));

    FrameSamples samples;
    Choreography touches;
    for (int frame = 0; frame < frames; ++frame) {
        if (!TakesTaps() && frame % TurnFrames == 0) throw Failure("the farm stopped taking taps");
        touches.Play(frame);
        samples.Take(journey, window);
    }

    fmt::print(
        "{{\"items\": {}, \"enter_ms\": {:.0f}, \"cpu_ms_p50\": {:.2f}, \"cpu_ms_p99\": {:.2f}, \"frame_ms\": {:.2f}, "
        "\"floor_ms\": {:.2f}, \"draw_calls\": {:.0f}, \"rss_mb\": {:.0f}}}\n",
        CountFarmItems(), enterMs, Percentile(samples.cpu, 50), Percentile(samples.cpu, 99), Mean(samples.whole),
        Mean(samples.floor), samples.drawCalls / frames, PeakMegabytes());
}

// ---- The battle

using MrlApp::Scenes::Explore::ExploreEventManager;
using MrlApp::Scenes::Explore::ExploreManager;

// Where the bench's battle is fought: a check point whose one event is a gang of five.
constexpr int BattleCheckPoint = 17;
// The scene effect that carries the confetti: a won raid's.
constexpr int ConfettiEffect = ToInt(ExploreEventManager::BattleEffect::Raid_Win);

Handle<ExploreEventManager> Director() {
    const auto manager = ExploreManager::Instance;
    return manager ? manager->EventManager() : nullptr;
}

void RunBattle(Journey& journey, Arguments& arguments) {
    const int frames = RoundToInt(arguments.Number());
    if (frames < 1) throw std::invalid_argument("a bench needs frames");
    // The foes come on one by one; the battle is measured once they all stand.
    journey.Await([] {
        const auto director = Director();
        const bool isMet =
            director && director->GetEnemyMax() > 0 && director->GetEnemyMax() == CountOf(director->GetEnemyList());
        return isMet ? "" : "no battle has begun";
    });
    const auto director = Director();
    const int companions = director->GetOtomoMax(), enemies = director->GetEnemyMax();

    Window& window = journey.application.GetWindow();
    FrameSamples samples;
    int confettiFrames = 0;
    bool isCleared = false;
    for (int frame = 0; frame < frames; ++frame) {
        // The game keeps its confetti for a won raid; the bench lets it fall from the all clear on, so that its
        // frames are measured with the rest.
        const auto now = Director();
        const auto menu = now ? now->ExploreMenuMgr() : nullptr;
        const auto effects = ExploreManager::Instance ? ExploreManager::Instance->SceneEffectManager() : nullptr;
        if (menu && effects && menu->ChecklearMode() && !isCleared) {
            effects->SetAciveParticleEffect(ConfettiEffect, true);
            isCleared = true;
        }
        if (effects && effects->CheckEffect(ConfettiEffect)) {
            const auto& confetti = effects->SceneEffects()[ConfettiEffect]->PEffect;
            if (confetti && confetti->BaseObj && confetti->BaseObj->IsActive()) ++confettiFrames;
        }
        samples.Take(journey, window);
    }

    fmt::print(
        "{{\"companions\": {}, \"enemies\": {}, \"cpu_ms_p50\": {:.2f}, \"cpu_ms_p99\": {:.2f}, \"frame_ms\": {:.2f}, "
        "\"floor_ms\": {:.2f}, \"draw_calls\": {:.0f}, \"confetti_frames\": {}, \"rss_mb\": {:.0f}}}\n",
        companions, enemies, Percentile(samples.cpu, 50), Percentile(samples.cpu, 99), Mean(samples.whole),
        Mean(samples.floor), samples.drawCalls / frames, confettiFrames, PeakMegabytes());
}

const StepDefinition Steps[] = {
    {"bench FRAMES", Run},
    {"bench-battle FRAMES", RunBattle},
};

}  // namespace

Script BenchScript(int items, int frames) {
    Script script = ReadScript(Worktree::Folder("tests/journeys/new-player.journey"));
    const auto add = [&](const std::string& line) { script.push_back({"--bench: " + line, Strings::Words(line)}); };
    add(fmt::format("server do bench-farm {}", items));
    add("restart");
    const Script returning = ReadScript(Worktree::Folder("tests/journeys/returning-player.steps"));
    script.insert(script.end(), returning.begin(), returning.end());
    add(fmt::format("bench {}", frames));
    return script;
}

Script BenchBattleScript(int frames) {
    Script script = ReadScript(Worktree::Folder("tests/journeys/new-player.journey"));
    const auto add = [&](const std::string& line) {
        script.push_back({"--bench-battle: " + line, Strings::Words(line)});
    };
    add("server do ep 50");
    // At their highest level, so that no level-up waits for a tap.
    add("server do lodge 9020 10 0 12 14");
    add("server do lodge 9030 10 0 14 16");
    add("server do lodge 9060 10 0 16 14");
    add("server do party 1 9020 9030 9060");
    add("restart");
    const Script returning = ReadScript(Worktree::Folder("tests/journeys/returning-player.steps"));
    script.insert(script.end(), returning.begin(), returning.end());
    add(fmt::format("set-sail {}", BattleCheckPoint));
    add("wait battle_ui_00/BTN_go");
    add("frames 30");
    add("tap battle_command/BTN_omakase_in");
    add(fmt::format("bench-battle {}", frames));
    return script;
}

}  // namespace Drive
