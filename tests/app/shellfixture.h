// A main window on an empty program folder, laid out as start-up lays it out
// (design snapshot, window-size boxes, fit factors), with message boxes
// recorded and twips per pixel fixed.
#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "ui/forecolor.h"
#include "app/form1.h"
#include "app/screenfitpage.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "support/screenshot.h"

namespace xev::testing {

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    setMessages(&messages);
    setTwipsPerPixel(15, 15);
    form = std::make_unique<Form1>(dir.path());
  }
  void TearDown() override {
    form.reset();
    setMessages(nullptr);
    setTwipsPerPixel(0, 0);
  }

  // Snapshot, window size from the boxes, layout with the given factors;
  // the window is shown first, as start-up shows it (its frame is then known).
  void layOut(Single fx = 1, Single fy = 1, const QString& width = "550", const QString& height = "750") {
    form->takeDesignSnapshot();
    form->show();
    form->screenFitPage->Text5[0]->setText(width);
    form->screenFitPage->Text5[1]->setText(height);
    form->st.layout.FitFactorX = fx;
    form->st.layout.FitFactorY = fy;
    form->Adjust_Screen_To_Resolution(form->st.layout.FitFactorX, form->st.layout.FitFactorY);
  }

  // The main menu as start-up leaves it.
  void toMainMenu() {
    form->Warning->setText("W\nA\nR\nN");
    form->CheckAlerts();
    form->NewFirstFrameCenter();
  }

  VbColor keyColour(int i) const { return foreColor(form->NavButton[std::size_t(i)]); }

  QTemporaryDir dir;
  RecordingMessageSeam messages;
  std::unique_ptr<Form1> form;
};

}  // namespace xev::testing
