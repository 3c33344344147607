// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/testing/Design.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QSize>

#include "common/ui/Look.h"
#include "common/ui/testing/Layout.h"

namespace common::testing {

namespace {

// A twip is 1/1440 inch, so at 96 DPI a pixel is 1440 / 96 = 15 of them; the design gives its
// lengths in twips, the layout checks take pixels.
constexpr int kTwipsPerPixel = 15;

// Malformed text fails the test but does not stop it: the object returned is then empty, and each
// value looked up in it reads as an empty string, 0, false or an empty array.
QJsonObject Parse(const char *json) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  return document.object();
}

// Where a control of `design` is placed, in pixels at 96 DPI: an option
// designed shorter than an option's height keeps its middle at that height.
QRect DesignedPixels(const QJsonObject &design) {
  const QJsonArray rect = design.value(QStringLiteral("rect")).toArray();
  // The order is left, top, width, height; an entry that is missing or no number counts as 0.
  int left = rect[0].toInt(), top = rect[1].toInt(), width = rect[2].toInt(),
      height = rect[3].toInt();
  if (design.value(QStringLiteral("kind")).toString() == QStringLiteral("option") &&
      height < kOptionTwips) {
    // Half the missing height goes above: an option 60 twips short of kOptionTwips starts 30
    // twips, 2 pixels, higher. The top has to move before the height is overwritten, since the
    // shift is worked out from the designed height.
    top -= (kOptionTwips - height) / 2;
    height = kOptionTwips;
  }
  // Each number is cut to whole pixels by itself, so a left and a width of 100 twips give 6 and 6,
  // a right edge at 12, though 200 twips alone would give 13.
  return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
          height / kTwipsPerPixel};
}

// Whether `widget` is of the kind the design names.
bool IsKind(const QWidget *widget, const QString &kind) {
  // The cast gives null for another class, which returns false; a subclass passes.
  if (kind == QStringLiteral("text")) return qobject_cast<const QLineEdit *>(widget);
  if (kind == QStringLiteral("button")) return qobject_cast<const QPushButton *>(widget);
  if (kind == QStringLiteral("frame")) return qobject_cast<const QGroupBox *>(widget);
  if (kind == QStringLiteral("option")) return qobject_cast<const QRadioButton *>(widget);
  // A kind not named above ends here too, and so has to be a QLabel.
  return qobject_cast<const QLabel *>(widget);  // label, about, form
}

// An ASSERT that fails leaves this function only, so the caller goes on to the next control; the
// trace puts the control's name in each failure.
void ExpectControlMatches(const QWidget *window, const QJsonObject &design) {
  const QString name = design.value(QStringLiteral("name")).toString();
  const QString kind = design.value(QStringLiteral("kind")).toString();
  const QString caption = design.value(QStringLiteral("caption")).toString();
  SCOPED_TRACE(name.toStdString());
  ExpectControl(window, name, caption, DesignedPixels(design));
  const auto *widget = window->findChild<QWidget *>(name);
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(IsKind(widget, kind)) << "not a " << kind.toStdString();
  // Asked by presence, so that an empty "spoken" is checked as well.
  if (design.contains(QStringLiteral("spoken"))) {
    EXPECT_EQ(widget->accessibleName(), design.value(QStringLiteral("spoken")).toString());
  }
  const QString what = design.value(QStringLiteral("what")).toString();
  if (kind == QStringLiteral("form")) {
    // Just the start is compared, as the form itself follows it in the accessible name.
    EXPECT_TRUE(widget->accessibleName().startsWith(what));
  }
  if (kind == QStringLiteral("about") && !what.isEmpty()) {
    // With "what" as Version and the caption 2, the name has to be "Version: 2".
    EXPECT_EQ(widget->accessibleName(), what + QStringLiteral(": ") + caption);
  }
  if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
    // A missing "default" reads as false, so a default button that the design does not mark fails.
    EXPECT_EQ(button->isDefault(), design.value(QStringLiteral("default")).toBool());
  }
  if (const auto *option = qobject_cast<const QRadioButton *>(widget)) {
    EXPECT_EQ(option->isChecked(), design.value(QStringLiteral("checked")).toBool());
    // The option has to be a direct child of its frame, not merely lie inside it.
    EXPECT_EQ(option->parentWidget()->objectName(),
              design.value(QStringLiteral("frame")).toString());
  }
  if (const auto *label = qobject_cast<const QLabel *>(widget);
      label && design.contains(QStringLiteral("for"))) {
    ASSERT_NE(label->buddy(), nullptr);
    EXPECT_EQ(label->buddy()->objectName(), design.value(QStringLiteral("for")).toString());
  }
}

}  // namespace

QJsonObject WindowDesign(const char *json, const QString &name) {
  // The first window of that name is taken.
  for (const QJsonValue window : Parse(json).value(QStringLiteral("windows")).toArray()) {
    if (window.toObject().value(QStringLiteral("name")).toString() == name)
      return window.toObject();
  }
  ADD_FAILURE() << "the design has no window " << name.toStdString();
  return {};
}

// A name the file lacks gives an empty object without failing the test here.
QJsonObject MessageDesign(const char *json, const QString &name) {
  return Parse(json).value(QStringLiteral("messages")).toObject().value(name).toObject();
}

void ExpectMatchesDesign(const QWidget *window, const QJsonObject &design) {
  SCOPED_TRACE(window->objectName().toStdString());
  EXPECT_EQ(window->objectName(), design.value(QStringLiteral("name")).toString());
  EXPECT_EQ(window->windowTitle(), design.value(QStringLiteral("caption")).toString());
  const QJsonArray client = design.value(QStringLiteral("client")).toArray();
  ExpectClientArea(window,
                   QSize(client[0].toInt() / kTwipsPerPixel, client[1].toInt() / kTwipsPerPixel));
  for (const QJsonValue control : design.value(QStringLiteral("controls")).toArray())
    ExpectControlMatches(window, control.toObject());
  const QJsonArray menus = design.value(QStringLiteral("menus")).toArray();
  // The search goes through all levels, so a submenu counts and needs its own entry in "menus".
  EXPECT_EQ(window->findChildren<QMenu *>().size(), menus.size());
  for (const QJsonValue value : menus) {
    const QJsonObject menu = value.toObject();
    const auto *built = window->findChild<QMenu *>(menu.value(QStringLiteral("name")).toString());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->title(), menu.value(QStringLiteral("caption")).toString());
    const QJsonArray items = menu.value(QStringLiteral("items")).toArray();
    // The loop indexes both lists with the same i, so unequal lengths have to end the check here.
    // Items match by position, and a separator is an action too, with a place in the count.
    ASSERT_EQ(built->actions().size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
      const QJsonObject item = items[i].toObject();
      EXPECT_EQ(built->actions()[i]->objectName(), item.value(QStringLiteral("name")).toString());
      EXPECT_EQ(built->actions()[i]->text(), item.value(QStringLiteral("caption")).toString());
    }
  }
}

}  // namespace common::testing
