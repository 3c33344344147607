// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tenselle/ui/Form1.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <iterator>

#include "common/ui/Look.h"
#include "common/ui/Program.h"
#include "common/ui/QtText.h"
#include "common/ui/workarounds/SpaceSelectionReading.h"
#include "tenselle/engine/Prompt.h"
#include "tenselle/ui/Form2.h"
#include "tenselle/ui/Form3.h"
#include "tenselle/ui/Module1.h"

namespace tenselle {

namespace {

// Builds the main window from a table of options and keeps the shared ConjugatorState in Module1
// in step with it. A newly checked option runs its click handler, which re-reads all three groups
// into that state and rewrites the prompt; the toggled handler then passes a changed prompt on to
// screen readers. Command1_Click works from the stored state and writes the six forms into it,
// where Form2 picks them up. Form_Load has to set the starting state and prompt, since checking
// the first options in the constructor runs no handler.
struct OptionDesign {
  const char *caption;
  size_t frame;  // 0 for Tense, 1 for Voice, 2 for Conjugation
  int left, top, width, height;
  void (Form1::*click)();
};

// The first option of each group: Tense, Voice and Conjugation codes count
// from there, one option for each code.
constexpr size_t kFirstTense = 0, kFirstVoice = kFirstTense + kTenses.size(),
                 kFirstConjugation = kFirstVoice + kVoices.size(),
                 kOptionCount = kFirstConjugation + kConjugations.size();

// clang-format off
constexpr OptionDesign kOptions[] = {
  {"Present",      0, 120,  240, 975,  255, &Form1::Option1_Click},
  {"Past",         0, 120,  600, 975,  255, &Form1::Option2_Click},
  {"Future",       0, 120,  960, 975,  255, &Form1::Option3_Click},
  {"Perfect",      0, 1440, 240, 1335, 255, &Form1::Option4_Click},
  {"Pluperfect",   0, 1440, 600, 1335, 255, &Form1::Option5_Click},
  {"Fut. Perfect", 0, 1440, 960, 1455, 195, &Form1::Option6_Click},
  {"Active",       1, 120,  240, 1215, 255, &Form1::Option7_Click},
  {"Passive",      1, 1440, 240, 1335, 255, &Form1::Option8_Click},
  {"1st",          2, 120,  240, 615,  255, &Form1::Option9_Click},
  {"2nd",          2, 840,  240, 735,  255, &Form1::Option10_Click},
  {"3rd",          2, 1560, 240, 615,  255, &Form1::Option11_Click},
  {"4th",          2, 2280, 240, 615,  255, &Form1::Option12_Click},
};
// clang-format on
static_assert(std::size(kOptions) == kOptionCount, "one option for each code of each group");

// Also shown for input that is long enough as typed but too short for the cut once trimmed, such
// as "a" with a space after it in the Past.
constexpr char16_t kTooShortWarning[] = u"A verb part must consist of at least 2 letters.";

}  // namespace

Form1::Form1()
    : Form(QStringLiteral("Form1"), QStringLiteral("Tenselle"), 3255, 4335,
           common::WindowKind::Main) {
  QMenu *f = AddMenu(QStringLiteral("&File"), QStringLiteral("f"));
  QAction *e = f->addAction(QStringLiteral("&Exit"));
  e->setObjectName(QStringLiteral("e"));
  QMenu *h = AddMenu(QStringLiteral("&Help"), QStringLiteral("h"));
  QAction *a = h->addAction(QStringLiteral("&About..."));
  a->setObjectName(QStringLiteral("a"));

  const char *frameCaptions[] = {"Tense", "Voice", "Conjugation"};
  const int frameTops[] = {120, 1560, 2280};
  const int frameHeights[] = {1335, 615, 615};
  for (size_t i = 0; i < 3; ++i) {
    // The frame is the parent of its options: Qt makes radio buttons with the same parent exclude
    // each other, so this is what gives one choice per group.
    auto *frame = new QGroupBox(QString::fromLatin1(frameCaptions[i]), Client());
    common::Place(frame, QStringLiteral("Frame%1").arg(i + 1), 120, frameTops[i], 3015,
                  frameHeights[i]);
    // Runs over the whole table so that o stays the overall index, needed for the object name and
    // for options_: Active has index 6 and becomes Option7.
    for (size_t o = 0; o < kOptionCount; ++o) {
      const OptionDesign &d = kOptions[o];
      if (d.frame != i) continue;
      auto *option = new QRadioButton(QString::fromLatin1(d.caption), frame);
      common::Place(option, QStringLiteral("Option%1").arg(o + 1), d.left, d.top, d.width,
                    d.height);
      // Has to come before connect: the toggled handler reads label1_, which is not created until
      // after this loop.
      option->setChecked(o == kFirstTense || o == kFirstVoice || o == kFirstConjugation);
      // A change of choice fires toggled twice, for the option that goes off and for the one that
      // comes on; only the latter acts. The old prompt is saved before the click handler replaces
      // it, or there would be nothing to compare with.
      connect(option, &QRadioButton::toggled, this, [this, option, click = d.click](bool checked) {
        if (!checked) return;
        const QString before = label1_->text();
        (this->*click)();
        DescribePromptChange(option, before);
      });
      options_[o] = option;
    }
  }

  // Read out in full: a screen reader says "fut" for the abbreviation.
  options_[kFirstTense + static_cast<size_t>(Tense::FuturePerfect) - 1]->setAccessibleName(
      QStringLiteral("Future perfect"));

  label1_ = new QLabel(Client());
  common::Place(label1_, QStringLiteral("Label1"), 120, 3000, 2535, 495);
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  text1_ = new QLineEdit(Client());
  common::Place(text1_, QStringLiteral("Text1"), 120, 3480, 3015, 285);
  label1_->setBuddy(text1_);

  command1_ = new QPushButton(QStringLiteral("Conjugate"), Client());
  common::Place(command1_, QStringLiteral("Command1"), 240, 3840, 1215, 375);
  command1_->setDefault(true);
  AddExitButton(1800, 3840, 1215, 375);

  connect(command1_, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(e, &QAction::triggered, this, &Form1::e_Click);
  connect(a, &QAction::triggered, this, &Form1::a_Click);
}

void Form1::Form_Load() {
  ConjugatorState &state = Module1::State();
  state.tense = Tense::Present;
  state.voice = Voice::Active;
  state.conjugation = Conjugation::First;
  label1_->setText(common::ToQString(PromptFor(state.tense, state.voice, state.conjugation)));
}

void Form1::Form_Activate() { text1_->setFocus(); }

void Form1::DescribePromptChange(QRadioButton *option, const QString &before) {
  // Only what changes is set, since each change is an event to the reader.
  for (QRadioButton *each : options_) {
    // From Present to Past in the First conjugation the prompt moves to the second part, and the
    // chosen option gets it as its description. In the Third the prompt stays the same, so every
    // description is cleared, including one left by an earlier change.
    const QString description =
        each == option && label1_->text() != before ? label1_->text() : QString();
    if (each->accessibleDescription() != description) each->setAccessibleDescription(description);
  }
  if (label1_->text() != before) common::ReadAfterSpaceSelection(option, label1_->text());
}

void Form1::Form_Unload() { common::EndProgram(); }

// The twelve handlers can share one body because UpdatePrompt reads the groups afresh and does not
// need to know which option was clicked.
void Form1::Option1_Click() { UpdatePrompt(); }
void Form1::Option2_Click() { UpdatePrompt(); }
void Form1::Option3_Click() { UpdatePrompt(); }
void Form1::Option4_Click() { UpdatePrompt(); }
void Form1::Option5_Click() { UpdatePrompt(); }
void Form1::Option6_Click() { UpdatePrompt(); }
void Form1::Option7_Click() { UpdatePrompt(); }
void Form1::Option8_Click() { UpdatePrompt(); }
void Form1::Option9_Click() { UpdatePrompt(); }
void Form1::Option10_Click() { UpdatePrompt(); }
void Form1::Option11_Click() { UpdatePrompt(); }
void Form1::Option12_Click() { UpdatePrompt(); }

void Form1::UpdatePrompt() {
  // The code of the selected option of the group running from `first` to
  // before `end`, counted from 1.
  const auto selectedCode = [this](size_t first, size_t end) {
    // With Passive checked, o is 7 in the group from 6 to 8, so the code is 7 - 6 + 1 = 2.
    for (size_t o = first; o < end; ++o)
      if (options_[o]->isChecked()) return static_cast<int32_t>(o - first + 1);
    // With nothing checked the first code stands in, which keeps the casts below within their
    // enums.
    return int32_t{1};
  };
  ConjugatorState &state = Module1::State();
  // The casts rely on the table listing the options in code order; each group ends where the next
  // one starts.
  state.tense = Tense(selectedCode(kFirstTense, kFirstVoice));
  state.voice = Voice(selectedCode(kFirstVoice, kFirstConjugation));
  state.conjugation = Conjugation(selectedCode(kFirstConjugation, kOptionCount));
  label1_->setText(common::ToQString(PromptFor(state.tense, state.voice, state.conjugation)));
}

void Form1::Command1_Click() {
  ConjugatorState &state = Module1::State();
  const common::Text part = common::FromQString(text1_->text());
  // Writes straight into the shared forms; on a rejection they stay those of the last accepted
  // part.
  if (!ConjugateVerb(part, state.tense, state.voice, state.conjugation, state.forms)) {
    common::ShowMessageBox(this, common::ToQString(kTooShortWarning),
                           common::MessageIcon::Exclamation);
    return;
  }
  // The window stays disabled while Form2 is up; Form2's Form_Unload calls EnableMain.
  setEnabled(false);
  Form2::Instance()->Show();
}

void Form1::e_Click() { common::EndProgram(); }

void Form1::a_Click() {
  setEnabled(false);
  Form3::Instance()->Show();
}

}  // namespace tenselle
