// Drawing, picture loading and screen capture, each against the plain library doing the same.
//
//   BM_Frame500Pictures / BM_Frame500PlainSdl  update + draw of 500 animated pictures, headless
//                                              960 × 640; goal: engine ≤ 1.25 × plain SDL
//   BM_LoadFolderCache / BM_LoadFolder<lib>    32 PNGs through the texture cache vs each decoder
//                                              bare on the same files (Libpng, Stb, Spng);
//                                              goal: the cache ≤ 1.1 × the fastest
//   BM_CaptureStall/paced/cached               time a capture adds to the game's frames, from
//                                              the captured one to the completion, which shows the
//                                              capture as a level does; paced at 1/30 s as in a
//                                              window or back to back as headless; goal: no frame
//                                              over 33.3 ms (worst_ms)
//   BM_EncodeFrame/level                       one 960 × 640 frame to PNG at a zlib level
//   BM_SurfaceTurned / Copy / Fill /tint       our own pixel loops alone, on a 960 × 640 surface:
//                                              a 400 × 400 picture turned 30°, the same copied
//                                              upright, a translucent fill of 400 × 400; tint 0
//                                              white, 1 an opacity, 2 a colour
//   BM_SurfaceTurnedPaced/tint                 the turned picture drawn once every 1/30 s, the
//                                              thread asleep between, as a window's frames
#include "bench/BareDecoders.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Png.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/SurfaceBlend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/harness/Harness.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

using namespace tg;

namespace {

constexpr int kPictures = 500;
constexpr int kKinds = 4;
constexpr float kSpinSeconds = 2, kSwaySeconds = 1, kSway = 30;
constexpr double kFrame = 1.0 / 30;

// A soft round cartoon blob: a radial gradient with an anti-aliased edge.
Image blob(int side, int kind) {
    Image image{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)};
    const float r = side / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            p[0] = static_cast<std::uint8_t>(255 - 40 * kind * d);
            p[1] = static_cast<std::uint8_t>(80 + 40 * kind + 60 * (1 - d));
            p[2] = static_cast<std::uint8_t>(200 * d);
            p[3] = static_cast<std::uint8_t>(std::clamp((1 - d) * r, 0.0f, 1.0f) * 255);
        }
    return image;
}

Vec2 home(int i) {
    return {40.0f + (i % 25) * 36.0f, 40.0f + (i / 25) * 28.0f};
}

// --- 500 animated pictures through the engine
// state.range(0): the pictures' side in pixels (small pictures show the engine's own share).
void BM_Frame500Pictures(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    Harness h;
    auto renderer = SdlRenderer::createHeadless(960, 640);
    Director::instance().setRenderer(renderer.get());
    Scene* scene = Scene::create();
    std::vector<RefPtr<Texture>> textures;
    for (int k = 0; k < kKinds; ++k)
        textures.emplace_back(Texture::createWithImage(blob(side, k), "blob"));
    for (int i = 0; i < kPictures; ++i) {
        Sprite* s = Sprite::createWithTexture(textures[i * kKinds / kPictures].get());
        s->setPosition(home(i));
        s->runAction(RepeatForever::create(
            Spawn::create({RotateBy::create(kSpinSeconds, 360),
                           Sequence::create({MoveBy::create(kSwaySeconds, {kSway, 0}),
                                             MoveBy::create(kSwaySeconds, {-kSway, 0})})})));
        scene->addChild(s);
    }
    h.run(scene);
    Director& director = Director::instance();
    for (auto _ : state)
        director.mainLoop();
    state.counters["batches"] = renderer->batchesLastFrame();
    Director::instance().setRenderer(nullptr);
}
BENCHMARK(BM_Frame500Pictures)->Arg(48)->Arg(8)->Unit(benchmark::kMillisecond);

// --- the same 500 quads with plain SDL calls: same surface, same textures, same motion
void BM_Frame500PlainSdl(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> textures;
    for (int k = 0; k < kKinds; ++k) {
        const Image image = blob(side, k);
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
        SDL_UpdateTexture(t, nullptr, image.rgba.data(), side * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures.push_back(t);
    }
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    double time = 0;
    for (auto _ : state) {
        time += kFrame;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        const double spin = std::fmod(time, kSpinSeconds) / kSpinSeconds * 2 * std::numbers::pi;
        const double phase = std::fmod(time, 2 * kSwaySeconds);
        const float sway =
            static_cast<float>(phase < kSwaySeconds ? phase : 2 * kSwaySeconds - phase) * kSway;
        const float c = static_cast<float>(std::cos(spin)), s = static_cast<float>(std::sin(spin));
        for (int k = 0; k < kKinds; ++k) {
            vertices.clear();
            indices.clear();
            for (int i = k * kPictures / kKinds; i < (k + 1) * kPictures / kKinds; ++i) {
                const Vec2 centre = home(i) + Vec2{sway, 0};
                const int base = static_cast<int>(vertices.size());
                const float corners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
                for (const auto& corner : corners) {
                    const float x = corner[0] * side / 2, y = corner[1] * side / 2;
                    vertices.push_back({{centre.x + c * x + s * y, 640 - (centre.y - s * x + c * y)},
                                        {255, 255, 255, 255},
                                        {(corner[0] + 1) / 2, (1 - corner[1]) / 2}});
                }
                for (int j : {0, 1, 2, 2, 1, 3})
                    indices.push_back(base + j);
            }
            SDL_RenderGeometry(r, textures[k], vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
        }
        SDL_RenderPresent(r);
    }
    for (SDL_Texture* t : textures)
        SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_Frame500PlainSdl)->Arg(48)->Arg(8)->Unit(benchmark::kMillisecond);

// --- a folder of pictures
constexpr int kFiles = 32;

const std::string& pictureFolder() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tgloadbench.XXXXXX").string();
        std::string made = mkdtemp(pattern.data());
        for (int i = 0; i < kFiles; ++i) {
            const Image image = blob(256, i % kKinds);
            std::string error;
            writePng(made + "/pic" + std::to_string(i) + ".png", image.rgba.data(), image.width, image.height,
                     6, error);
        }
        std::atexit([] { std::filesystem::remove_all(pictureFolder()); });
        return made;
    }();
    return dir;
}

void BM_LoadFolderCache(benchmark::State& state) {
    Harness h;
    FileUtils::instance().setDefaultRoot(pictureFolder());
    TextureCache& cache = TextureCache::instance();
    for (auto _ : state) {
        cache.removeAllTextures();
        for (int i = 0; i < kFiles; ++i)
            benchmark::DoNotOptimize(cache.addImage("pic" + std::to_string(i) + ".png"));
    }
    cache.removeAllTextures();
    FileUtils::instance().reset();
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_LoadFolderCache)->Unit(benchmark::kMillisecond);

// The files read and decoded by one library bare; the decoded pictures are kept until the whole
// folder is loaded, as the cache keeps its own.
void loadFolderWith(benchmark::State& state,
                    bool (*decode)(const std::vector<std::uint8_t>&, std::vector<std::uint8_t>&)) {
    const std::string& dir = pictureFolder();
    std::vector<std::vector<std::uint8_t>> loaded(kFiles);
    for (auto _ : state) {
        for (int i = 0; i < kFiles; ++i) {
            std::ifstream in(dir + "/pic" + std::to_string(i) + ".png", std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
            if (!decode(bytes, loaded[static_cast<std::size_t>(i)])) state.SkipWithError("not decoded");
        }
        for (auto& pixels : loaded)
            std::vector<std::uint8_t>().swap(pixels);
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void BM_LoadFolderLibpng(benchmark::State& state) {
    loadFolderWith(state, benchdecoders::libpng);
}
BENCHMARK(BM_LoadFolderLibpng)->Unit(benchmark::kMillisecond);
void BM_LoadFolderStb(benchmark::State& state) {
    loadFolderWith(state, benchdecoders::stb);
}
BENCHMARK(BM_LoadFolderStb)->Unit(benchmark::kMillisecond);
void BM_LoadFolderSpng(benchmark::State& state) {
    if (!benchdecoders::haveSpng()) return state.SkipWithError("built without libspng");
    loadFolderWith(state, benchdecoders::spng);
}
BENCHMARK(BM_LoadFolderSpng)->Unit(benchmark::kMillisecond);

// --- screen capture
// A busy frame: a full-screen gradient backdrop under the 500 blobs.
struct CaptureScene {
    Harness h;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createHeadless(960, 640);
    std::string dir;
    CaptureScene() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tgcapturebench.XXXXXX").string();
        dir = mkdtemp(pattern.data());
        FileUtils::instance().setWritablePath(dir);
        Director::instance().setRenderer(renderer.get());
        Scene* scene = Scene::create();
        Image backdrop{960, 640, std::vector<std::uint8_t>(960 * 640 * 4)};
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 960; ++x) {
                std::uint8_t* p = &backdrop.rgba[(static_cast<std::size_t>(y) * 960 + x) * 4];
                p[0] = static_cast<std::uint8_t>(x / 4), p[1] = static_cast<std::uint8_t>(y / 3);
                p[2] = static_cast<std::uint8_t>(128 + (x + y) % 64), p[3] = 255;
            }
        Sprite* back = Sprite::createWithTexture(Texture::createWithImage(std::move(backdrop), "backdrop"));
        back->setPosition(480, 320);
        scene->addChild(back);
        Texture* kind = Texture::createWithImage(blob(48, 1), "blob");
        for (int i = 0; i < kPictures; ++i) {
            Sprite* s = Sprite::createWithTexture(kind);
            s->setPosition(home(i));
            s->setRotation(static_cast<float>(i * 7 % 360));
            scene->addChild(s);
        }
        h.run(scene);
    }
    ~CaptureScene() {
        Director::instance().setRenderer(nullptr);
        FileUtils::instance().reset();
        std::filesystem::remove_all(dir);
    }
};

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// range(0): 1 paced as in a window (each frame starts 1/30 s after the one before), 0 back to
// back as headless. range(1): 1 the completion shows the capture as a level does (Sprite::create
// of the written file, which the capture left in the texture cache), 0 the same after emptying
// the cache, so the file is decoded again (how the game did it before).
void BM_CaptureStall(benchmark::State& state) {
    CaptureScene s;
    const bool paced = state.range(0) != 0, cached = state.range(1) != 0;
    Director& director = Director::instance();
    // An ordinary frame, for reference.
    const auto before = Clock::now();
    constexpr int kReference = 20;
    for (int i = 0; i < kReference; ++i)
        director.mainLoop();
    const double frame = seconds(Clock::now() - before) / kReference;

    double capturedFrame = 0, between = 0, completionFrame = 0, worst = 0;
    int completions = 0;
    RefPtr<Sprite> shown;
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    for (auto _ : state) {
        TextureCache::instance().removeAllTextures(); // as a level does before its capture
        captureScreen(
            [&](bool ok, const std::string& path) {
                completions += ok;
                if (!cached) TextureCache::instance().removeAllTextures();
                shown = Sprite::create(path); // the photo frame's picture
            },
            "GalleryImageName.png");
        Clock::duration took[3];
        for (auto& t : took) {
            const auto start = Clock::now();
            director.mainLoop(); // the captured frame, one more, and the one the completion runs in
            t = Clock::now() - start;
            if (paced) std::this_thread::sleep_until(start + interval);
        }
        double extra = 0;
        for (const auto& t : took) {
            extra += std::max(0.0, seconds(t) - frame);
            worst = std::max(worst, seconds(t));
        }
        capturedFrame += seconds(took[0]);
        between += seconds(took[1]);
        completionFrame += seconds(took[2]);
        state.SetIterationTime(extra);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frame * 1000;
    state.counters["captured_ms"] = capturedFrame / n * 1000;
    state.counters["next_ms"] = between / n * 1000;
    state.counters["completion_ms"] = completionFrame / n * 1000;
    state.counters["worst_ms"] = worst * 1000;
    state.counters["ok"] = completions / n;
}
BENCHMARK(BM_CaptureStall)
    ->ArgsProduct({{1, 0}, {1, 0}})
    ->ArgNames({"paced", "cached"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

void BM_EncodeFrame(benchmark::State& state) {
    CaptureScene s;
    Director::instance().getRenderer()->keepNextFrame();
    Director::instance().mainLoop();
    Image frame;
    Director::instance().getRenderer()->takeKeptFrame(frame);
    const std::string path = s.dir + "/encoded.png";
    for (auto _ : state) {
        std::string error;
        writePng(path, frame.rgba.data(), frame.width, frame.height, static_cast<int>(state.range(0)), error);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_EncodeFrame)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

// --- our own pixel loops (engine/render/sdl/SurfaceBlend) without the renderer around them
struct BlendBench {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(960 * 640, 0xFF3060A0u);
    surfaceblend::Target target{pixels.data(), 960 * 4, 960, 640};
    Image picture = blob(400, 1);
    surfaceblend::Picture source{picture.rgba.data(), picture.width, picture.height};
    static SDL_Color tint(benchmark::State& state) {
        static constexpr SDL_Color kTints[] = {
            {255, 255, 255, 255}, {255, 255, 255, 160}, {250, 200, 120, 220}};
        return kTints[state.range(0)];
    }
    static void count(benchmark::State& state, double pixelsPerFrame) {
        state.counters["Mpixels/s"] = benchmark::Counter(
            pixelsPerFrame * static_cast<double>(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
    }
};

void BM_SurfaceTurned(benchmark::State& state) {
    BlendBench b;
    const float c = std::cos(std::numbers::pi_v<float> / 6), s = std::sin(std::numbers::pi_v<float> / 6);
    const surfaceblend::Corner o{300, 100, 0, 0}, along{300 + 400 * c, 100 + 400 * s, 1, 0},
        down{300 - 400 * s, 100 + 400 * c, 0, 1};
    for (auto _ : state) {
        surfaceblend::parallelogram(b.target, b.source, o, along, down, BlendBench::tint(state), false);
        benchmark::ClobberMemory();
    }
    BlendBench::count(state, 400.0 * 400.0);
}
BENCHMARK(BM_SurfaceTurned)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The same turned picture drawn once a frame, 1/30 s apart as a window paces its frames: the
// thread sleeps between them, and what it finds in the caches after is what a window's frame finds.
void BM_SurfaceTurnedPaced(benchmark::State& state) {
    BlendBench b;
    const float c = std::cos(std::numbers::pi_v<float> / 6), s = std::sin(std::numbers::pi_v<float> / 6);
    const surfaceblend::Corner o{300, 100, 0, 0}, along{300 + 400 * c, 100 + 400 * s, 1, 0},
        down{300 - 400 * s, 100 + 400 * c, 0, 1};
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::microseconds(33333));
        state.ResumeTiming();
        surfaceblend::parallelogram(b.target, b.source, o, along, down, BlendBench::tint(state), false);
        benchmark::ClobberMemory();
    }
    BlendBench::count(state, 400.0 * 400.0);
}
// Each iteration sleeps a frame: a fixed count keeps the run to seconds.
BENCHMARK(BM_SurfaceTurnedPaced)->DenseRange(0, 2)->Iterations(60)->Unit(benchmark::kMicrosecond);

void BM_SurfaceCopy(benchmark::State& state) {
    BlendBench b;
    for (auto _ : state) {
        surfaceblend::copy(b.target, b.source, 0, 0, 400, {200, 100, 400, 400}, 100, 400,
                           BlendBench::tint(state), false);
        benchmark::ClobberMemory();
    }
    BlendBench::count(state, 400.0 * 400.0);
}
BENCHMARK(BM_SurfaceCopy)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_SurfaceFill(benchmark::State& state) {
    BlendBench b;
    SDL_Color colour = BlendBench::tint(state);
    colour.a = 160;
    for (auto _ : state) {
        surfaceblend::fill(b.target, {200, 100, 400, 400}, colour, false);
        benchmark::ClobberMemory();
    }
    BlendBench::count(state, 400.0 * 400.0);
}
BENCHMARK(BM_SurfaceFill)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
