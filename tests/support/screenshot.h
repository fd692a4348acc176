// Screenshots of the window for a person to look at: saved only when
// XEV_SCREENSHOT_DIR names a folder.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QWidget>

namespace xev::testing {

// The folder asked for, or empty when no screenshots are wanted.
inline QString screenshotFolder() { return qEnvironmentVariable("XEV_SCREENSHOT_DIR"); }

inline void saveScreenshot(QWidget* w, const QString& name) {
  const QString dir = screenshotFolder();
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  EXPECT_TRUE(w->grab().save(QDir(dir).filePath(name))) << name.toStdString();
}

}  // namespace xev::testing
