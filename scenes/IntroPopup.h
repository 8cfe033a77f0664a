#pragma once
// The two girls' intro popup that explains the map and four of the levels on a first visit: the
// girls come, wave, speak their lines in turn (girl 1 first), each in a speech bubble, and leave.
// A level builds its intro from the lines, splices its own rows after them and runs the table:
//
//   std::vector<ScriptStep> rows = intro_.steps({{"sounds/Dress1.mp3", 3.0}, {"sounds/Dress2.mp3", 2.0}});
//   rows.push_back({1.0, [this] { startGrid(); }});
//   intro_.run(rows);
//
// A touch on the popup skips it, once, until the girls leave: from the row that plays "GirlOut"
// on (whether the intro ran to it or a skip played it) the popup is seen and answers no touch, so
// a tap on the empty popup never starts the level's short start a second time.

#include "scenes/Script.h"

#include "engine/base/Types.h"

#include <initializer_list>
#include <vector>

namespace tg {
class Node;
class Timeline;
} // namespace tg
class loadAd;

// One line of the intro: the voice the speaking girl says, and the seconds from her voice to her
// bubble going out.
struct IntroLine {
    const char* speech;
    double seconds;
};

class IntroPopup {
public:
    // layer runs the intro and plays its voices; a touch must hit popup's box to skip; timeline is
    // the popup's ("GirlCome", "PopUpCome<i>", "PopUpOut<i>", "GirlOut"), girl1 and girl2 the two
    // girls' action timelines ("HayAni0", "PopUpAni0", "PopUpAni1", "PopUpAni2"). None is owned.
    void bind(loadAd* layer, tg::Node* popup, tg::Timeline* timeline, tg::Timeline* girl1,
              tg::Timeline* girl2);
    // Reads the first-visit key into the seen flag. On a first visit writes the key at once (a game
    // left during the intro shows the short start next time) and answers true.
    bool firstVisit(const char* key);
    // The intro's rows: the girls come (1 s), wave (1 s), then per line the bubble comes (1.5 s),
    // the voice (0.6666 s) and the bubble goes (the line's seconds); "GirlOut" 1.5 s later.
    std::vector<ScriptStep> steps(std::initializer_list<IntroLine> lines);
    // Runs rows on the layer as the intro, the one a skip stops.
    void run(const std::vector<ScriptStep>& rows);
    // A touch at worldPoint on the unseen popup: the voices stop, the intro's rows stop, the girls
    // leave. Answers whether it skipped; the caller then runs its short start.
    bool skip(tg::Vec2 worldPoint);
    bool seen() const { return seen_; }
    // What a tap skips the intro on while it may (for the keyboard's ring), else none.
    tg::Node* control() const { return seen_ ? nullptr : popup_; }

private:
    // The running intro answers to this tag (a kept reference would keep the layer alive through
    // the rows that hold it).
    static constexpr int kTag = 1;

    void leave();

    loadAd* layer_ = nullptr;
    tg::Node* popup_ = nullptr;
    tg::Timeline* timeline_ = nullptr;
    tg::Timeline* girls_[2] = {};
    bool seen_ = false;
};
