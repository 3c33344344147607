// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web start-up benchmark's floor engine: built and inlined as the
// programs' engines are (the same compiler, options, runtime and text
// boundary), it gives the one text of the floor page's one label, so that
// the floor page pays what any page of ours pays for having an engine.

#include "common/web/Boundary.h"

extern "C" {

// Makes the floor label's text the one output.
void floor_label() { common::web::SetOutput(u"Floor"); }
}
