#pragma once
// The function explanation's panels, one per panel state of the main window: the frame
// caption, where the picture of the main window goes, the captions around it and the thin
// leader lines from the captions to the parts of the picture they explain. All in pixels of
// the 281 × 273 panel; picture spots in pixels of the picture. A leader to a control of the
// panel chain ends where the chain's place table puts that control, so it follows the control
// when it moves.

#include "main/panel_chain.h"

#include <optional>
#include <string>
#include <vector>

namespace lumika {

inline constexpr int PanelWidth = 281, PanelHeight = 273; // 4215 × 4095 twips

enum class Ink { Black, Blue, Magenta, Red };

struct Spot {
    int x = 0, y = 0;
};

struct PanelBox {
    int left = 0, top = 0, width = 0, height = 0;
    bool contains(Spot s) const {
        return s.x >= left && s.x < left + width && s.y >= top && s.y < top + height;
    }
};

struct PanelCaption {
    const char* text;
    Ink ink;
    PanelBox box;
    double points = 8.25;
    bool centred = false;
    bool defaultFont = false; // the window's own font instead of "標準明朝"
};

// Where a leader bends, in the panel: at a spot of its own, or, with no x, straight above or
// below its end, so that it comes square into the part it points at wherever that lies.
struct Bend {
    std::optional<int> x;
    int y = 0;
};

// From a caption to a part of the picture, straight or with one bend.
struct Leader {
    int caption;                         // index into the panel's captions
    std::optional<PanelControl> control; // the control it points at; none for her picture
    Spot at;                             // from the control's top left, or in the picture
    std::optional<Bend> bend;
};

struct ExplanationPanel {
    int state;
    const char* title;
    Spot pictureAt; // its size is the panel chain's picture frame of the state
    std::vector<PanelCaption> captions;
    std::vector<Leader> leaders;

    PanelBox pictureBox() const;
};

// The panel of a panel state, or nullptr for a state that has none.
const ExplanationPanel* PanelForState(int state);

// The states that have a panel, in the order of the main window's panel chain.
const std::vector<ExplanationPanel>& ExplanationPanels();

struct Segment {
    Spot from, to;
};

// Where a leader ends, in panel pixels.
Spot LeaderEnd(const ExplanationPanel& panel, const Leader& leader);

// The straight lines a leader is drawn with, in panel pixels: from the caption's edge to the
// bend (or the end) and on to the end.
std::vector<Segment> LeaderSegments(const ExplanationPanel& panel, const Leader& leader);

} // namespace lumika
