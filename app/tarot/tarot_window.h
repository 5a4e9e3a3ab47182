#pragma once
// TAROT, the tarot window: the card table on which one reading of the hexagram spread is dealt,
// cut and laid out, with the meaning of each spread card shown while the pointer rests on it,
// and the card-colour menu that chooses the LOW or HI picture set.

#include "core/form_names.h"
#include "core/services.h"
#include "tarot/colour_mode.h"
#include "tarot/reading_moves.h"
#include "tarot/reading_rules.h"
#include "tarot/tarot_deck.h"
#include "tarot/tarot_sound.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <QPointer>

#include <array>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace lumika {

class HexagramDrawing;
class MeaningBox;

class TarotWindow : public Form {
public:
    static constexpr const char* Name = FormName::Tarot;

    TarotWindow(Forms& forms, Services& services, PictureStore& pictures);
    ~TarotWindow() override;

    void onLoad() override;
    void onUnload() override;

    ReadingPhase phase() const { return phase_; }
    TurnMode turnMode() const { return turnMode_; }
    int turnedCount() const { return turnedCount_; }
    const TarotDeck& deck() const { return deck_; }
    ColourMode colourMode() const { return mode_; }
    const ColourTicks& colourTicks() const { return ticks_; }
    bool meaningShown() const { return meaningShown_; }
    // The picture of deal position 1 … 22; nullptr until the dealing has made it.
    PictureBox* card(int position) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct CardPicture {
        Picture picture;
        bool missing = false;
        int error = 0; // there, but cannot be shown
    };

    void buildMenu();
    void buildTable();
    QLabel* addLabel(const char* name, const QString& text, QRect twips, QColor colour);

    void startReading();
    void dealCards();
    void cutDeck(int cut);
    void layOutSpread();
    void hexagramTick();
    void promptTick();
    void cardClicked(int position);
    void cardTouched(int position);
    void clearMeaning();
    std::array<QLabel*, 3> meaningBoxes() const;
    void chooseColour(ColourItem item);
    void showColourTicks();
    void exitWindow();

    CardPicture loadCard(const std::string& name);
    void reportCardProblem(const CardPicture& p, const std::string& name);
    PictureBox* makeCard(int position);
    void moveCard(int position, TwipsPoint to);
    void setCardClickable(int position, bool on);
    void showCardPicture(int position, const Picture& picture);
    // Draws what changed at once: a waiting sound blocks the thread until it ends.
    void drawNow();
    void play(const char* fileName, SoundWait wait);
    // True when the window was closed while a box or pending events ran: touch nothing then.
    static bool gone(const QPointer<TarotWindow>& self);
    void enableReadingControls(bool start, bool exit);

    Services& services_;
    PictureStore& pictures_;

    QMenuBar* menuBar_ = nullptr;
    QAction* fortuneItem_ = nullptr; // SAFURU
    QMenu* colourMenu_ = nullptr;
    QAction* autoItem_ = nullptr;
    QAction* lowItem_ = nullptr;
    QAction* highItem_ = nullptr;
    QAction* exitItem_ = nullptr;
    PictureBox* table_ = nullptr; // Picture1
    QPushButton* fortuneButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QLabel* introduction_ = nullptr;
    QLabel* cutHint_ = nullptr;
    QLabel* cutInstructions_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* explanation_ = nullptr;
    std::array<QLabel*, 7> captions_{};
    QLabel* orientationBox_ = nullptr;
    QLabel* nameBox_ = nullptr;
    MeaningBox* meaningBox_ = nullptr;
    HexagramDrawing* hexagram_ = nullptr;
    std::array<PictureBox*, CardCount + 1> cards_{};
    std::array<bool, CardCount + 1> clickable_{};
    std::unique_ptr<Timer> hexagramTimer_; // Timer2
    std::unique_ptr<Timer> promptTimer_;   // Timer3

    TarotDeck deck_{};
    ReadingPhase phase_ = ReadingPhase::Dealing;
    TurnMode turnMode_ = TurnMode::Program;
    int turnedCount_ = 0;
    int animationTicks_ = 0;
    bool meaningShown_ = false;
    bool promptGreen_ = false;
    ColourTicks ticks_;
    ColourMode mode_ = ColourMode::Low;      // the set of the next reading
    ColourMode dealtMode_ = ColourMode::Low; // the set the cards on the table come from
    long long colourCount_ = 0;
    bool unloaded_ = false;
    bool centred_ = false;
};

} // namespace lumika
