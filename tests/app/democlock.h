// The demo holdover clock started as a crew starts it, by clicks, the
// keypad and bezel keys: for tests that need the clock running behind
// another page.
#pragma once
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTimer>

#include "app/crewkeys.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverresultpage.h"
#include "deicing/holdoverseasonpage.h"
#include "platform/messagebox.h"

namespace xev::testing {

// A choice from a list, as the crew picks it.
inline void pickFromList(QComboBox* box, const QString& item) {
  const int i = box->findText(item);
  ASSERT_GE(i, 0) << item.toStdString();
  box->setCurrentIndex(i);
  emit box->activated(i);
}

// From the main menu on the demo data: Hold Over Time, Agree, Type IV
// Everclear IV (demo) at 100/0, snow at night in one mile at -5 C, Next,
// Start Clock; then Main, the clock running on. `messages` says what the
// window told when no result comes.
inline void startDemoHoldoverClock(Form1& f, const RecordingMessageSeam& messages) {
  HoldoverInputPage& input = *f.holdover.inputPage;
  HoldoverResultPage& result = *f.holdover.resultPage;
  clickOn(f.HOTCalculate);
  clickOn(f.holdover.seasonPage->Command1[0]);  // Agree
  clickOn(input.Option1[3]);
  pickFromList(input.DeiceBrand, "Everclear IV (demo)");
  clickOn(input.DeiceMix[1]);
  pickFromList(input.DeiceCond, "Snow/Snow Grains");
  clickOn(input.DeiceOAT);
  clickOn(f.NumButton[11]);
  clickKeypad(f, "5");
  clickOn(input.DeiceDay[0]);
  pickFromList(input.DeiceVisibility, "1");
  clickNavKey(f, 13);  // Next
  ASSERT_TRUE(isInFront(result.HOT)) << messages.texts().join(" | ").toStdString();
  clickOn(result.Command10);
  ASSERT_TRUE(result.Timer1->isActive());
  clickNavKey(f, 0);  // Main
}

}  // namespace xev::testing
