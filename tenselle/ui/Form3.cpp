#include "tenselle/ui/Form3.h"

#include <QLabel>
#include <QPushButton>

#include "common/ui/Look.h"
#include "tenselle/ui/Form1.h"

namespace tenselle {

Form3::Form3()
    : Form(QStringLiteral("Form3"), QStringLiteral("About Tenselle"), 3255, 1695,
           common::TitleButtons::CloseOnly) {
  const struct {
    const char *name;
    const char *caption;
    int top;
  } labels[] = {
      {"Label1", "Tenselle", 120},
      {"Label3", "Written by the Tenselle developers", 480},
      {"Label2", "December 1997", 840},
  };
  for (const auto &l : labels) {
    auto *label = new QLabel(QString::fromLatin1(l.caption), Client());
    common::Place(label, QString::fromLatin1(l.name), 120, l.top, 3015, 255);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  command1_ = new QPushButton(QStringLiteral("OK"), Client());
  common::Place(command1_, QStringLiteral("Command1"), 960, 1200, 1335, 375);
  connect(command1_, &QPushButton::clicked, this, &Form3::Command1_Click);
}

void Form3::Command1_Click() {
  Form1::Instance()->setEnabled(true);
  Hide();
}

void Form3::Form_Unload() { Form1::Instance()->setEnabled(true); }

}  // namespace tenselle
