// Every text that the authored layouts show, in English and Russian, laid out at the smallest window and measured
// as it is drawn: the words of every localised key, and the widest number each label that code fills can be given.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/BuildConfig.h"
#include "engine/platform/Localization.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/render/UiLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/board/BoardTemplates.h"
#include "src/frame/LayoutAsset.h"
#include "src/frame/LocalizedText.h"
#include "src/modes/GameTimer.h"
#include "support/Screenshot.h"
#include "support/TouchScene.h"

namespace Scenes::Testing {
namespace {

using Json = nlohmann::ordered_json;
using TestSupport::Screenshot;

// Used for the scene, the layout and the capture alike, so that measured boxes and captured pixels
// share one scale.
constexpr Engine::Vector2Int SmallestWindow{540, 960};
// The smallest a label may be drawn at the smallest window, in pixels: a fitted label still reads on a phone.
constexpr int ReadablePixels = 11;
// Text against what it stands on (the luminance ratio of the web's accessibility guidelines).
// White on the game's saturated buttons stands near 1.9, white on a pale card near 1.25.
constexpr float ReadableContrast = 1.6f;

// Sorts the texts between the two tests: each passes one kind to MeasureAll, which leaves out the
// other.
enum class Kind { Words, Number };

// One text a label can show: "@KEY" is a localised key, "@KEY|suffix" a key with a value after it.
struct Shown {
    std::string text;
    Kind kind;
};

// Takes a path as AssetFiles gives it: relative to the assets folder and without the extension.
Json ReadJson(const std::string& relative) {
    return Core::LayoutAsset(relative, "asset").Read();
}

// Lists a folder's JSON files, not those of its subfolders, as paths such as "Windows/ShopWindow".
// These double as the layout part of label names.
std::vector<std::string> AssetFiles(const std::string& folder) {
    std::vector<std::string> files;
    const std::filesystem::path root = std::filesystem::path(Engine::BuildConfig::SourceDir) / "assets";
    for (const auto& entry : std::filesystem::directory_iterator(root / folder))
        if (entry.path().extension() == ".json")
            files.push_back(std::filesystem::relative(entry.path(), root).replace_extension().string());
    // A directory iterator promises no order; sorting keeps the layouts in the same order on each
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// The widest values the game's own data lets each number reach.
struct Widest {
    std::vector<std::string> tutorialKeys, shopHeaders, collectionNames, cardValues, prices, amounts;
    // All start at the least they can be and are raised while the data is read. The gems start at
    // 110 and grow with each mission.
    long long unitValue = 0, scoreTarget = 0, steps = 0, seconds = 0, cells = 0, buildAmount = 0, gems = 110, stars = 0,
              boosters = 0;
    int missions = 0;

    // The order matters: the shop comes first, as it gives the cheapest booster and the ownable
    // collections, then the collections, then the missions. The stars and boosters are worked out
    // last from the totals.
    Widest() {
        // Stays this large if the shop lists no boosters; the division at the end then adds
        // nothing to the stock.
        long long cheapestBooster = LLONG_MAX;
        const Json shop = ReadJson("ShopConfig");
        for (const auto& item : shop["boostersShopData"])
            cheapestBooster = std::min<long long>(cheapestBooster, std::max(1, item["gemPrice"].get<int>()));
        std::set<std::string> ownable{"Default"};  // the player's first collection, and the ones the shop sells
        // Walks all the lists of the shop, the boosters' one included, so each item needs a header
        // key, a price and an amount.
        for (const auto& list : shop)
            for (const auto& item : list) {
                shopHeaders.push_back("@" + item["headerKey"].get<std::string>());
                prices.push_back(std::to_string(item["gemPrice"].get<int>()));
                // An amount of zero or less gives no text to measure.
                if (item["amount"].get<int>() > 0) amounts.push_back("x" + std::to_string(item["amount"].get<int>()));
                if (item.contains("collectionType")) ownable.insert(item["collectionType"].get<std::string>());
            }
        for (const std::string& file : AssetFiles("Collections")) {
            // "Collections/FruitCollection" gives "Fruit". The search for "Collection" runs from
            // the end because the folder's name begins with the same word.
            const std::string type = file.substr(file.find('/') + 1, file.rfind("Collection") - file.find('/') - 1);
            // A collection the player cannot own never shows its name or cards, so its texts are
            // left out.
            if (!ownable.contains(type)) continue;
            const Json collection = ReadJson(file);
            collectionNames.push_back("@" + collection["nameKey"].get<std::string>());
            for (const auto& item : collection["Items"])
                if (item["Score"].get<int>() > 0) cardValues.push_back(std::to_string(item["Score"].get<int>()));
        }
        const Json list = ReadJson("Missions/MissionList");
        for (const auto& name : list["settings"]) {
            const Json mission = ReadJson(name.get<std::string>());
            ++missions;
            const Json& board = mission["GameConfig"];
            unitValue = std::max(unitValue, board["UnitMaxScore"].get<long long>());
            // The whole board serves as the upper bound for the goals that count cells: 6 by 7
            // gives 42.
            cells = std::max(cells, board["Width"].get<long long>() * board["Height"].get<long long>());
            // Type 1 is read for its amount and type 2 for its target value; tasks of other types
            // add nothing here.
            for (const auto& task : mission["Tasks"])
                if (task["type"] == 1)
                    buildAmount = std::max(buildAmount, task["amount"].get<long long>());
                else if (task["type"] == 2)
                    scoreTarget = std::max(scoreTarget, task["targetValue"].get<long long>());
            // The conditional picks the variable to assign to: type 1 raises seconds, any other
            // type raises steps. A type 1 limit of 90 after one of 60 leaves seconds at 90 and
            // steps untouched.
            for (const auto& limit : mission["LimitationsData"])
                (limit["Type"] == 1 ? seconds : steps) =
                    std::max(limit["Type"] == 1 ? seconds : steps, limit["TargetValue"].get<long long>());
            // The last entry of gemReward is taken as the three-star reward: if it is 30, the
            // mission adds 60 gems.
            gems += 2 * mission["gemReward"].back().get<long long>();  // every mission won with three stars, doubled
            if (mission.contains("tutorialMissionData") && mission["tutorialMissionData"].is_object())
                for (const auto& step : mission["tutorialMissionData"]["steps"])
                    tutorialKeys.push_back("@" + step["key"].get<std::string>());
        }
        stars = 3LL * missions;
        // With 500 gems and a cheapest price of 40 this is 5 + 12 = 17. Prices were raised to at
        // least 1 above, so there is no division by zero.
        boosters = 5 + gems / cheapestBooster;  // a new player's largest stock, and every gem spent on one booster
    }
};

// Marks ready-made strings for the numbers test; Words below does the same for the localised
// texts.
std::vector<Shown> Numbers(const std::vector<std::string>& texts) {
    std::vector<Shown> shown;
    shown.reserve(texts.size());
    for (const auto& text : texts) shown.push_back({text, Kind::Number});
    return shown;
}

std::vector<Shown> Words(const std::vector<std::string>& texts) {
    std::vector<Shown> shown;
    shown.reserve(texts.size());
    for (const auto& text : texts) shown.push_back({text, Kind::Words});
    return shown;
}

// What code writes into the labels that the layouts leave empty or hold a placeholder in, by "Layout/Element".
std::map<std::string, std::vector<Shown>> FilledByCode(const Widest& w) {
    // Ten digits, 2147483647, the longest a non-negative int score can get.
    const std::string score = std::to_string(INT_MAX);
    const auto n = [](long long value) { return std::to_string(value); };
    // The keys must equal the names Collect makes: the layout's file, then the path of child names
    // below its root, without the root's own name. "ComboTextView" has no path because its text
    // sits on the root. ExpectEveryFilledLabelNamed reports a key that matches no label.
    return {
        {"Boosters/BoosterButton/Button/Amount", Numbers({n(w.boosters)})},
        {"Missions/Icons/BuildIcon/BuildValue", Numbers({"- " + n(w.unitValue)})},
        {"Missions/Icons/BuildIcon/CurrentValue", Numbers({"x" + n(w.buildAmount)})},
        {"Missions/Icons/ClearBrokenIcon/CurrentValue", Numbers({"-" + n(w.cells)})},
        {"Missions/Icons/ClearTileIcon/CurrentValue", Numbers({"-" + n(w.cells)})},
        {"Missions/Icons/CollectBalloonIcon/CurrentValue", Numbers({"-" + n(w.cells)})},
        // A score goal's card counts to its target: the widest target authored, and a score ten times past it.
        {"Missions/Icons/ScoreIcon/TotalValue", Numbers({"- " + n(w.scoreTarget) + "/"})},
        {"Missions/Icons/ScoreIcon/CurrentValue", Numbers({n(10 * w.scoreTarget)})},
        {"Missions/Icons/StepsIcon/CurrentValue", Numbers({"- " + n(w.steps)})},
        {"Missions/Icons/TimeIcon/LeftTime",
         Numbers({Core::Game::UI::GameTimer::Format(static_cast<float>(w.seconds))})},
        {"Shop/ShopItem/Header", Words(w.shopHeaders)},
        {"Shop/ShopItem/Amount", Numbers(w.amounts)},
        {"Shop/ShopItem/BuyButton/Price/Value", Numbers(w.prices)},
        {"Tutorial/MissionTutorialView/Panel/Description", Words(w.tutorialKeys)},
        {"Windows/CollectionCardView/Value", Numbers(w.cardValues)},
        {"Windows/CollectionItemView/Title", Words(w.collectionNames)},
        {"Windows/CompleteWindow/Panel/ScoreValue", Numbers({score})},
        {"Windows/MissionButton/Button/Number", Numbers({n(w.missions)})},
        {"Windows/MissionCompleteWindow/Panel/RewardContent/Amount", Numbers({"+" + n(w.gems)})},
        {"Windows/MissionsPanelWindow/Panel/StarsCounter/Amount", Numbers({n(w.stars) + "/" + n(w.stars)})},
        {"Windows/PopupTextWindow/Panel/Description", Words({"@ATTENTION_CHANGE_COLLECTION"})},
        {"Windows/ShopWindow/Panel/Balance/Amount", Numbers({n(w.gems)})},
        {"Scenes/MenuScene/UpPanel/GemBalance/Amount", Numbers({n(w.gems)})},
        {"Scenes/GameScene/UpPanel/Score", Numbers({score})},
        {"Scenes/MissionScene/MissionUpPanel/TitleBack/Title", Words({"@MISSION_PANEL_TITLE| " + n(w.missions)})},
        {"ComboTextView", Words({"@COMBO_TEXT|" + n(w.steps)})},
        {"NumericHintView/Value", Numbers({"+" + n(w.unitValue)})},
    };
}

// Turns an entry into what the player reads, in the current language. "@COMBO_TEXT|12" looks up
// COMBO_TEXT and puts "12" straight after the translation; a text without "@" comes back as it is.
std::string Resolve(const std::string& shown) {
    if (shown.empty() || shown[0] != '@') return shown;
    const auto bar = shown.find('|');
    const std::string key = shown.substr(1, bar == std::string::npos ? std::string::npos : bar - 1);
    const std::string translated = Engine::Localization::GetTranslationText(key);
    // A lookup that returns the key itself counts as untranslated, but only for keys with an
    // underscore or a dot, which no real word would contain.
    if (key.find_first_of("_.") != std::string::npos) {  // "OK" may well read "OK"
        EXPECT_NE(translated, key) << key << " has no translation in " << Engine::Localization::CurrentLanguage();
    }
    return translated + (bar == std::string::npos ? "" : shown.substr(bar + 1));
}

// An upright rectangle, the common measure for labels, glyphs and pictures. OpaqueOf and InkOf
// start from an inverted one, with its low corner beyond its high one, so that the first part
// found sets all four sides.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // target pixels, y down
    // Allows half a pixel on each side, so rounding to whole pixels does not count as spilling
    // over.
    bool Inside(const Box& outer) const {
        return x0 >= outer.x0 - 0.5f && y0 >= outer.y0 - 0.5f && x1 <= outer.x1 + 0.5f && y1 <= outer.y1 + 0.5f;
    }
    // Strict comparisons: two boxes that merely share an edge do not meet.
    bool Meets(const Box& other) const { return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1; }
};

// Bounds of a quad given as an origin and two edge vectors. An origin of (10, 20) with edges (100,
// 0) and (0, 30) gives 10, 20, 110, 50. For an upright quad the terms added to the maxima are
// zero; for a tilted one they widen the box.
Box BoxOf(const Engine::Quad& q) {
    const float xs[] = {q.origin.x, q.origin.x + q.axisX.x, q.origin.x + q.axisY.x};
    const float ys[] = {q.origin.y, q.origin.y + q.axisX.y, q.origin.y + q.axisY.y};
    return {*std::min_element(std::begin(xs), std::end(xs)), *std::min_element(std::begin(ys), std::end(ys)),
            *std::max_element(std::begin(xs), std::end(xs)) + std::fabs(q.axisY.x),
            *std::max_element(std::begin(ys), std::end(ys)) + std::fabs(q.axisX.y)};
}

// The part of a picture that is not transparent, as fractions of its width and height (y down).
Box OpaqueOf(const Engine::Texture& picture) {
    // Comes back unchanged, inverted, if no texel is opaque enough.
    Box found{1, 1, 0, 0};
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y).a > 25) {
                // A texel covers the span from its index to the next, hence the step added on the
                // far side: in a picture 4 wide with texels 1 and 2 opaque, the part runs from
                // 0.25 to 0.75.
                const float fx = static_cast<float>(x) / static_cast<float>(picture.Width());
                const float fy = static_cast<float>(y) / static_cast<float>(picture.Height());
                const float step = 1.0f / static_cast<float>(picture.Width());
                const float stepY = 1.0f / static_cast<float>(picture.Height());
                found = {std::min(found.x0, fx), std::min(found.y0, fy), std::max(found.x1, fx + step),
                         std::max(found.y1, fy + stepY)};
            }
    return found;
}

// Places a part given in fractions inside a box: the part 0.1, 0.2, 0.9, 0.8 of the box 10, 20,
// 110, 70 is 20, 30, 100, 60.
Box Within(const Box& box, const Box& part) {
    const float w = box.x1 - box.x0, h = box.y1 - box.y0;
    return {box.x0 + part.x0 * w, box.y0 + part.y0 * h, box.x0 + part.x1 * w, box.y0 + part.y1 * h};
}

// Where the glyphs' pixels stand, laid out line by line as the label draws them.
Box InkOf(const Engine::Text& text, const Box& box, const Engine::FittedText& fitted) {
    Engine::FontCache& fonts = *Engine::Graphics::Fonts();
    // The alignment counts through a grid of three by three, row by row: value 5 gives column 2
    // and row 1, the right side at middle height.
    const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const float lineHeight = static_cast<float>(fonts.LineHeight(fitted.pixelSize, text.bold));
    const float blockHeight = lineHeight * static_cast<float>(fitted.lines.size());
    // Two lines of 20 in a box 100 high that begins at 0 start at 0, 30 or 60, for top, middle and
    // bottom.
    float y = row == 0 ? box.y0 : row == 1 ? (box.y0 + box.y1 - blockHeight) / 2 : box.y1 - blockHeight;
    Box ink{box.x1, box.y1, box.x0, box.y0};
    for (const std::string& line : fitted.lines) {
        // A line without a glyph picture adds no ink, but still takes its height below.
        if (const auto glyphs = fonts.Line(line, fitted.pixelSize, text.bold)) {
            const float w = static_cast<float>(glyphs->Width()), h = static_cast<float>(glyphs->Height());
            const float x = column == 0 ? box.x0 : column == 1 ? (box.x0 + box.x1 - w) / 2 : box.x1 - w;
            // Narrows the line's picture to its opaque part, so the empty margins around the
            // glyphs do not count as touching a rim or a neighbour.
            const Box drawn =
                Within({std::round(x), std::round(y), std::round(x) + w, std::round(y) + h}, OpaqueOf(*glyphs));
            ink = {std::min(ink.x0, drawn.x0), std::min(ink.y0, drawn.y0), std::max(ink.x1, drawn.x1),
                   std::max(ink.y1, drawn.y1)};
        }
        y += lineHeight;
    }
    return ink;
}

// The part of a picture's box its pixels cover: a plain picture's opaque part, kept to its shape when it keeps
// its aspect; a framed one covers all of it.
Box CoverOf(const Engine::Image& image, Box box) {
    // An image without a sprite has no transparent part to leave out, and a sliced one is
    // stretched to fill its box.
    if (!image.sprite || image.type == Engine::Image::Type::Sliced) return box;
    const Engine::Texture& picture = *image.sprite->TexturePtr();
    if (image.preserveAspect) {
        const float aspect = static_cast<float>(picture.Width()) / static_cast<float>(picture.Height());
        const float w = box.x1 - box.x0, h = box.y1 - box.y0;
        // Fits the picture inside the box by its tighter side: a square picture in a box of 100 by
        // 50 is drawn 50 by 50, with 25 free to the left and right.
        const float dw = std::min(w, h * aspect), dh = std::min(h, w / aspect);
        box = {box.x0 + (w - dw) / 2, box.y0 + (h - dh) / 2, box.x0 + (w + dw) / 2, box.y0 + (h + dh) / 2};
    }
    return Within(box, OpaqueOf(picture));
}

// How deep a framed picture's rim runs in from each side, in texels: from the edge along the middle row and column
// to the first texel of the face (the colour at the centre).
std::array<float, 4> RimTexels(const Engine::Texture& picture) {
    // The centre texel stands for the face, so this suits frames with a plain middle.
    const Engine::Color face = picture.GetStraight(picture.Width() / 2, picture.Height() / 2);
    const auto isFace = [&](int x, int y) { return Screenshot::Near(picture.GetStraight(x, y), face, 0.1f); };
    const int midX = picture.Width() / 2, midY = picture.Height() / 2;
    std::array<float, 4> rim{};  // left, top, right, bottom
    // Holds the number of texels passed before the face begins: if columns 0 to 5 are rim, the
    // result is 6. It stays 0 when the edge already has the face's colour, and the scan ends at
    // the middle at the latest.
    for (int x = 0; x < midX && !isFace(x, midY); ++x) rim[0] = static_cast<float>(x + 1);
    for (int y = 0; y < midY && !isFace(midX, y); ++y) rim[1] = static_cast<float>(y + 1);
    // The same count from the far edge: in a picture 64 wide, a rim that begins at column 58 is 64
    // - 58 = 6 texels deep.
    for (int x = picture.Width() - 1; x > midX && !isFace(x, midY); --x)
        rim[2] = static_cast<float>(picture.Width() - x);
    for (int y = picture.Height() - 1; y > midY && !isFace(midX, y); --y)
        rim[3] = static_cast<float>(picture.Height() - y);
    return rim;
}

// The frame's face: its box less its rim as drawn (a sliced picture keeps its corners' texel size).
Box FaceOf(const Engine::Image& image, const Box& box) {
    // Needs an image with a sprite; Measure picks only such images as frames.
    const Engine::Texture& picture = *image.sprite->TexturePtr();
    const auto rim = RimTexels(picture);
    const float w = box.x1 - box.x0, h = box.y1 - box.y0;
    // A plain picture's rim stretches with it: 6 texels of a picture 64 wide drawn at 128 pixels
    // become 12.
    float kx = w / static_cast<float>(picture.Width()), ky = h / static_cast<float>(picture.Height());
    if (image.type == Engine::Image::Type::Sliced && !image.sprite->border.IsZero()) {
        const auto& b = image.sprite->border;
        // A sliced rim keeps one pixel per texel until the box is narrower than its two borders
        // together: borders of 20 and 20 in a box of 30 shrink it to 0.75. The inner max avoids
        // dividing by zero when a direction has no border.
        kx = std::min(1.0f, w / std::max(1.0f, b.left + b.right));
        ky = std::min(1.0f, h / std::max(1.0f, b.top + b.bottom));
    }
    return {box.x0 + rim[0] * kx, box.y0 + rim[1] * ky, box.x1 - rim[2] * kx, box.y1 - rim[3] * ky};
}

// Relative luminance from 0 for black to 1 for white. The sRGB channels are made linear before
// they are weighted; alpha is ignored.
float Luminance(Engine::Color c) {
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// The order of the colours does not matter. Equal colours give 1, and white against black gives
// 1.05 / 0.05 = 21, the largest value for opaque screen colours.
float Contrast(Engine::Color a, Engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The mean colour of the frame (drawn without its texts) under a box; y down.
Engine::Color MeanUnder(const Engine::Texture& frame, const Box& box) {
    Engine::Color sum{0, 0, 0, 0};
    int count = 0;
    // Clamped to the frame, so a box that reaches past its edge is averaged over the part inside.
    for (int y = std::max(0, static_cast<int>(box.y0)); y < std::min(frame.Height(), static_cast<int>(box.y1)); ++y)
        for (int x = std::max(0, static_cast<int>(box.x0)); x < std::min(frame.Width(), static_cast<int>(box.x1));
             ++x) {
            const Engine::Color c = frame.GetStraight(x, y);
            // Colours are weighted by alpha but divided by the plain pixel count, so transparent
            // pixels count as black.
            sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, 1};
            ++count;
        }
    // A box that covers no whole pixel gives the zero colour instead of a division by zero.
    return count ? Engine::Color{sum.r / count, sum.g / count, sum.b / count, 1} : sum;
}

// A text component with all it may have to show. The pointer leads into the layouts built in
// _scene and owns nothing.
struct Label {
    std::string name;  // "Layout/Element"
    Engine::Text* text;
    std::vector<Shown> shown;
};

// Each test builds all layouts once with BuildEveryLayout, which fills _roots and _labels, and
// then has MeasureAll go through them for one kind of text.
class AuthoredTextsTest : public ::testing::Test {
protected:
    AuthoredTextsTest() { Engine::Localization::Load(); }
    // The language is shared by the whole process, and MeasureAll ends on Russian, so tests that
    // run later get English back.
    ~AuthoredTextsTest() override { Engine::Localization::SetCurrentLanguage(Engine::Localization::English); }

    // Every layout the game builds its screens from: windows, goal cards, shop rows, the tutorial, the boosters, the
    // three scenes, and the two texts the board floats over itself.
    void BuildEveryLayout() {
        std::vector<std::string> files = AssetFiles("Windows");
        // Files with "Arrow" in their name are left out of these three folders.
        for (const char* folder : {"Missions/Icons", "Shop", "Tutorial"})
            for (auto& file : AssetFiles(folder))
                if (file.find("Arrow") == std::string::npos) files.push_back(file);
        files.push_back("Boosters/BoosterButton");
        for (const auto& file : files) {
            const Json json = ReadJson(file);
            // A layout with a "window" or a "canvas" entry fills the screen; the others are built
            // as single items.
            Build(file, json, json.contains("window") || json.contains("canvas"));
        }
        for (const char* scene : {"Scenes/MenuScene", "Scenes/GameScene", "Scenes/MissionScene"})
            Build(scene, ReadJson(scene)["layout"], true);
        for (const char* pooled : {"ComboTextView", "NumericHintView"}) {
            Engine::GameObject& canvas = NewCanvas(pooled);
            // These two come from the board's templates and not from layout JSON, so they are
            // copied under a canvas of their own. The copy is its first child.
            Engine::Instantiate(*Core::Game::BoardTemplates::PooledView(pooled), &canvas.transform());
            Collect(pooled, canvas.transform().GetChild(0).gameObject(), "");
        }
    }

    Engine::GameObject& NewCanvas(const std::string& name) {
        Engine::GameObject& root = _scene.Create(name);
        root.ReplaceTransform<Engine::RectTransform>().SetFill();
        root.AddComponent<Engine::Canvas>();
        // MeasureAll shows one root at a time, so a canvas that is not listed here would never be
        // measured.
        _roots.push_back(&root);
        return root;
    }

    // A window or a scene fills the screen as its own canvas; an item stands at its size in the middle of one.
    void Build(const std::string& file, const Json& json, bool fillsTheScreen) {
        const Core::LayoutAsset asset(file, "layout");
        Engine::GameObject* root = nullptr;
        // The object gets the name from the JSON, while Collect receives the file path, because
        // the table's keys begin with the file.
        if (fillsTheScreen) {
            root = &_scene.Create(json["name"].get<std::string>());
            asset.Build(json, *root);
            // Comes after Build, so that filling the screen overrides the size the layout was
            // authored with.
            root->GetComponent<Engine::RectTransform>()->SetFill();
            root->AddComponent<Engine::Canvas>();
            _roots.push_back(root);
        } else {
            // NewCanvas has already put the canvas on the list of roots, so the item itself is not
            // added.
            root = &NewCanvas(file).CreateChild(json["name"].get<std::string>());
            asset.Build(json, *root);
        }
        Collect(file, *root, "");
    }

    // Walks a layout from its root down and notes each label with the texts it can show. Paths
    // leave out the root's name, so the first call passes an empty one and deeper calls get, say,
    // "Panel/Description".
    void Collect(const std::string& file, Engine::GameObject& object, const std::string& path) {
        // Noted before the object is switched on. Hidden objects are activated so that their texts
        // are laid out too, but Measure must not count their pictures as neighbours.
        if (!object.activeSelf()) _hiddenAsAuthored.insert(&object);
        object.SetActive(true);
        if (auto* text = object.GetComponent<Engine::Text>()) {
            const std::string name = path.empty() ? file : file + "/" + path;
            Label label{name, text, {}};
            if (auto* localized = object.GetComponent<Core::LocalizedText>(); localized && !localized->Key().empty())
                label.shown.push_back({"@" + localized->Key(), Kind::Words});
            // A label with both a localised key and an entry in the table is measured with the
            // texts of both.
            if (const auto filled = _filledByCode.find(name); filled != _filledByCode.end()) {
                label.shown.insert(label.shown.end(), filled->second.begin(), filled->second.end());
                _named.insert(name);
            } else if (label.shown.empty()) {
                // Neither localised nor filled by code, so it shows its authored text. An empty
                // one is reported by ExpectEveryFilledLabelNamed.
                label.shown.push_back({text->text, Kind::Words});
            }
            _labels.push_back(label);
        }
        for (int i = 0; i < object.transform().childCount(); ++i) {
            Engine::GameObject& child = object.transform().GetChild(i).gameObject();
            Collect(file, child, path.empty() ? child.name() : path + "/" + child.name());
        }
    }

    // Lays every layout out, draws each without its texts to see what they stand on, then sets every text each label
    // can show and measures it as drawn. Returns how many texts were measured.
    int MeasureAll(Kind kind) {
        int measured = 0;
        // Numbers go through both languages too, since some of the layouts' other content changes
        // with the language.
        for (const char* language : {Engine::Localization::English, Engine::Localization::Russian}) {
            Engine::Localization::SetCurrentLanguage(language);
            for (Engine::GameObject* root : _roots) {
                // Leaves one root active, so the other canvases do not appear in the captured
                // background.
                for (Engine::GameObject* other : _roots) other->SetActive(other == root);
                // The layout is taken while the texts are still enabled, so labels have a
                // placement here as well as pictures.
                std::map<const Engine::Graphic*, Engine::UiPlacement> placed;
                std::vector<const Engine::Image*> drawn;
                for (const auto& item :
                     Engine::UiLayout::Build(*root->GetComponent<Engine::Canvas>(), SmallestWindow, nullptr)) {
                    placed[item.graphic] = item.placement;
                    if (auto* image = dynamic_cast<const Engine::Image*>(item.graphic)) drawn.push_back(image);
                }
                // All texts go dark for one capture, which leaves the pure background that the
                // contrast is measured against. They are enabled again before any label is fitted.
                for (auto& label : _labels) label.text->SetEnabled(false);
                const auto background = Screenshot::Capture(SmallestWindow);
                for (auto& label : _labels) label.text->SetEnabled(true);
                // The labels of all roots are in one list; those without a placement belong to a
                // root that is not active now.
                for (auto& label : _labels)
                    if (placed.contains(label.text))
                        for (const Shown& shown : label.shown)
                            if (shown.kind == kind) {
                                Measure(label, Resolve(shown.text), language, placed, drawn, *background);
                                ++measured;
                            }
            }
        }
        return measured;
    }

    void Measure(const Label& label, const std::string& shown, const std::string& language,
                 const std::map<const Engine::Graphic*, Engine::UiPlacement>& placed,
                 const std::vector<const Engine::Image*>& drawn, const Engine::Texture& background) {
        SCOPED_TRACE(label.name + " in " + language + ": \"" + shown + "\"");
        EXPECT_EQ(shown.find('<'), std::string::npos) << "no missing translation or tag";
        Engine::Text& text = *label.text;
        // Set before Fitted is called, because the fit depends on the string the component holds.
        text.text = shown;
        const Engine::UiPlacement& placement = placed.at(&text);
        const Engine::FittedText& fitted = text.Fitted(placement);
        EXPECT_TRUE(fitted.fits) << "spills over its " << BoxOf(placement.quad).x1 - BoxOf(placement.quad).x0 << " x "
                                 << BoxOf(placement.quad).y1 - BoxOf(placement.quad).y0
                                 << " px box: " << fitted.extent.x << " x " << fitted.extent.y << " px at "
                                 << fitted.pixelSize;
        EXPECT_GE(fitted.pixelSize, ReadablePixels) << "too small to read";
        if (text.transform().rotation() != 0.0f) return;  // a tilted text's box is its bounds; no frame to keep to
        const Box box = BoxOf(placement.quad);
        const Box ink = InkOf(text, box, fitted);

        // What it stands on: the last picture drawn before it that holds its box.
        const Engine::Image* frame = nullptr;
        // Later matches replace earlier ones, so of a window's panel and a button on it the label
        // is judged against the button.
        for (const Engine::Image* image : drawn) {
            // A picture below the label in the tree is drawn over it and cannot be what it stands
            // on.
            if (image->gameObject().transform().IsChildOf(text.transform())) continue;
            const Box under = BoxOf(placed.at(image).quad);
            if (image->sprite && box.Inside(under) && IsDrawnBefore(*image, text)) frame = image;
        }
        if (frame) {
            // Tests the ink and not the label's box, which may reach over the rim as long as the
            // glyphs do not.
            EXPECT_TRUE(ink.Inside(FaceOf(*frame, BoxOf(placed.at(frame).quad))))
                << "runs onto the rim of " << frame->gameObject().name();
        }
        // Nothing else shown beside it on its own parent stands under or over the words (what the frame covers
        // does not show).
        for (const Engine::Image* image : drawn) {
            const Engine::GameObject& other = image->gameObject();
            // Looks only at siblings, and passes over a picture on the label's own object.
            if (&other == &text.gameObject() || other.transform().parent() != text.transform().parent()) continue;
            // Pictures hidden as authored do not count, nor do those that hold the whole box, as
            // these are backgrounds.
            if (_hiddenAsAuthored.contains(&other) || box.Inside(BoxOf(placed.at(image).quad))) continue;
            // Drawn before the frame, so the frame covers it where the words stand.
            if (frame && Order(*image) < Order(*frame)) continue;
            EXPECT_FALSE(ink.Meets(CoverOf(*image, BoxOf(placed.at(image).quad)))) << "meets " << other.name();
        }
        // Contrast is checked for all but opaque text, since a fainter one would blend with its
        // background and its own colour would not be what is seen. The mean is taken under the
        // ink, not over the whole frame.
        if (frame && text.color.a >= 0.99f) {
            const Engine::Color under = MeanUnder(background, ink);
            EXPECT_GE(Contrast(text.color, under), ReadableContrast)
                << "hard to read on " << frame->gameObject().name() << " (" << under.r << ", " << under.g << ", "
                << under.b << ")";
        }
    }

    // Pictures of one layout are drawn parents first, then siblings in order.
    bool IsDrawnBefore(const Engine::Image& image, const Engine::Text& text) const {
        return image.gameObject().transform().IsChildOf(text.transform()) ? false : Order(image) < Order(text);
    }
    // The position in a walk that visits parents before their children: the root is 0, its first
    // child 1, that child's child 2, and the root's second child 3 if there are no others between.
    // Values can be compared only within one root.
    int Order(const Engine::Component& component) const {
        int order = 0;
        bool found = false;
        std::function<void(const Engine::Transform&)> walk = [&](const Engine::Transform& t) {
            // Once the target is found, the remaining calls return at once and leave the count as
            // it is.
            if (found) return;
            if (&t == &component.transform()) {
                found = true;
                return;
            }
            ++order;
            for (int i = 0; i < t.childCount(); ++i) walk(t.GetChild(i));
        };
        const Engine::Transform* root = &component.transform();
        while (root->parent()) root = root->parent();
        walk(*root);
        return order;
    }

    // Checks the table against the layouts in both directions: a key that no label has, as after a
    // rename, and an empty label that the table does not name. It reads what Collect gathered, so
    // it must run after BuildEveryLayout.
    void ExpectEveryFilledLabelNamed() {
        for (const auto& [name, shown] : _filledByCode)
            EXPECT_TRUE(_named.contains(name)) << name << " is in the table but no layout has it";
        for (const auto& label : _labels)
            EXPECT_FALSE(label.shown.size() == 1 && label.shown[0].text.empty())
                << label.name << " is filled by code: name the texts it shows";
    }

    TestSupport::TouchScene _scene{SmallestWindow};
    // Must be declared before _filledByCode, whose initialiser reads it; members are initialised
    // in the order of their declaration.
    Widest _widest;
    std::map<std::string, std::vector<Shown>> _filledByCode = FilledByCode(_widest);
    std::vector<Engine::GameObject*> _roots;
    std::vector<Label> _labels;
    std::set<const Engine::GameObject*> _hiddenAsAuthored;
    // The table keys that some label matched while the layouts were collected.
    std::set<std::string> _named;
};

TEST_F(AuthoredTextsTest, EveryLocalisedTextFitsItsBoxInBothLanguagesAtTheSmallestWindow) {
    BuildEveryLayout();
    // Runs before the measuring, so a mismatch between table and layouts is reported by its name.
    // The numbers test relies on this one check.
    ExpectEveryFilledLabelNamed();
    const int measured = MeasureAll(Kind::Words);
    std::cout << "measured " << measured << " localised texts of " << _labels.size() << " labels\n";
    // Without this, a run that found no layouts would pass with nothing measured.
    EXPECT_GT(measured, 0);
}

TEST_F(AuthoredTextsTest, TheWidestNumbersFitTheirBoxesAndReadOnWhatTheyStandOn) {
    BuildEveryLayout();
    // The same walk as for the words, now with the numbers from FilledByCode, whose widths come
    // from the game's own data.
    const int measured = MeasureAll(Kind::Number);
    std::cout << "measured " << measured << " numbers\n";
    EXPECT_GT(measured, 0);
}

}  // namespace
}  // namespace Scenes::Testing
