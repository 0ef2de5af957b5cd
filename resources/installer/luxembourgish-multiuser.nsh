; SPDX-FileCopyrightText: 2026 The Tavrino developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The install-mode page's texts, which NSIS's Luxembourgish language file lacks; the build appends them to its copy.
!ifdef MULTIUSER_INSTALLMODEPAGE
  ${LangFileString} MULTIUSER_TEXT_INSTALLMODE_TITLE "Benotzer auswielen"
  ${LangFileString} MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Wiel, fir wien s de $(^NameDA) installéiere wëlls."
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Wiel, ob s de $(^NameDA) just fir dech oder fir all d'Benotzer vun dësem Computer installéiere wëlls. $(^ClickNext)"
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Fir all d'Benotzer vun dësem Computer installéieren"
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Just fir mech installéieren"
!endif
