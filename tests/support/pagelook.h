// The look every page of the window keeps: each control lies inside its
// page, no two controls overlap, and every caption fits its label.
#pragma once
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

namespace testlook {

inline void expectTidyPage(const QWidget* page) {
  const QRect area = page->rect();
  const auto children = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (int i = 0; i < children.size(); ++i) {
    const QWidget* w = children[i];
    if (w->isHidden()) continue;
    EXPECT_TRUE(area.contains(w->geometry())) << w->objectName().toStdString();
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
      EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
    }
    for (int j = i + 1; j < children.size(); ++j) {
      if (children[j]->isHidden()) continue;
      EXPECT_FALSE(w->geometry().intersects(children[j]->geometry()))
          << w->objectName().toStdString() << " / " << children[j]->objectName().toStdString();
    }
  }
}

}  // namespace testlook
