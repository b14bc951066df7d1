#pragma once

#include "game/picture_store.h"
#include "game/question_bank.h"
#include "toolkit/command_button.h"
#include "toolkit/control_array.h"
#include "toolkit/form.h"
#include "toolkit/frame_control.h"
#include "toolkit/image_control.h"
#include "toolkit/label_control.h"
#include "toolkit/option_button.h"
#include "toolkit/shape_control.h"
#include "toolkit/timer.h"
#include "toolkit/window_slot.h"

#include <functional>
#include <memory>

class Form3;
class RandomSource;

// The main window: the board, both players' tokens, paths and scores, the roaming
// picture and its timers, and the question panel. It owns all game state for the run.
// Controls and handlers keep the names of the window design.
class Form1 final : public Form
{
public:
    // The random source and the way to end the program come from outside, so tests can
    // script the one and watch the other.
    Form1(RandomSource &random, std::function<void()> endProgram);
    ~Form1() override;

    // Start-up: Load, then the window shows centred.
    void start();

    // Starts decoding the pictures that the window shows first, at the size they are
    // shown at, on worker threads. Callable before the application object exists, so
    // that they decode beside its start-up; it assumes one device pixel to a pixel, and
    // at another ratio the window decodes them again at its own size.
    static void decodeShownPicturesAhead();

    void Form_Load();
    void Image8_Click();
    void Image9_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Image2_Click();
    void Option1_Click(qint16 index);
    void Command1_Click();
    void Command3_Click();
    void Image15_Click();

    // The picture store: made by its first read.
    PictureStore &Form2();
    bool isPictureStoreLoaded() const { return m_pictureStore != nullptr; }

    QuestionBank &questionBank() { return m_bank; }

    // The exit dialog: loaded by the exit icon, unloaded by its close box and by "Не".
    WindowSlot<Form3> &exitDialog() { return m_exitDialog; }

    // Board.
    ControlArray<ImageControl> Image1 { "Image1" };
    ImageControl *Image2 = nullptr;
    ImageControl *Image6 = nullptr;
    ImageControl *Image8 = nullptr;
    ImageControl *Image9 = nullptr;
    ImageControl *Image10 = nullptr;
    ImageControl *Image11 = nullptr;
    ImageControl *Image12 = nullptr;
    ImageControl *Image13 = nullptr;
    ImageControl *Image14 = nullptr;
    ImageControl *Image15 = nullptr;
    ImageControl *Image16 = nullptr;
    LabelControl *Label6 = nullptr;
    LabelControl *v1 = nullptr;
    LabelControl *g1 = nullptr;
    LabelControl *v2 = nullptr;
    LabelControl *g2 = nullptr;
    ControlArray<LabelControl> Label5 { "Label5" };
    ControlArray<LabelControl> Label7 { "Label7" };
    ShapeControl *Shape1 = nullptr;
    ShapeControl *Shape3 = nullptr;
    ShapeControl *Shape4 = nullptr;
    Timer Timer1;
    Timer Timer2;

    // Question panel.
    FrameControl *Frame1 = nullptr;
    ShapeControl *Shape2 = nullptr;
    ControlArray<ImageControl> Image5 { "Image5" };
    ImageControl *Image3 = nullptr;
    ImageControl *Image4 = nullptr;
    LabelControl *Label1 = nullptr;
    LabelControl *Label2 = nullptr;
    LabelControl *Label4 = nullptr;
    ControlArray<OptionButton> Option1 { "Option1", 1 };
    CommandButton *Command1 = nullptr;
    CommandButton *Command3 = nullptr;

    // Player counts: right answers (also the token's step) and wrong answers.
    qint16 RightCount1 = 0;
    qint16 WrongCount1 = 0;
    qint16 RightCount2 = 0;
    qint16 WrongCount2 = 0;
    // The look drawn by the last tick of Timer2.
    qint16 RoamingPictureIndex = 0;

protected:
    // Players leave only through the exit icon and the dialog's "Да".
    void closeEvent(QCloseEvent *event) override;

private:
    void createBoard();
    void createQuestionPanel();
    void connectHandlers();

    RandomSource &m_random;
    std::function<void()> m_endProgram;
    QuestionBank m_bank;
    std::unique_ptr<PictureStore> m_pictureStore;
    std::unique_ptr<Form3> makeExitDialog();
    WindowSlot<Form3> m_exitDialog;
};
