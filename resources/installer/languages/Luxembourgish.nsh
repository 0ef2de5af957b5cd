; SPDX-FileCopyrightText: Snowloard, Philo and the NSIS contributors
; SPDX-FileCopyrightText: 2027 The Tavrino developers
; SPDX-License-Identifier: Zlib
; The Modern UI's and the install-mode page's texts in Luxembourgish, for NSIS's Luxembourgish table (Contrib/Language
; files/Luxembourgish.nsh of NSIS 3.08, which lacks the install-mode page's). Every text that names a button names it
; as the button reads.

!insertmacro LANGFILE "Luxembourgish" = "Lëtzebuergesch" "Letzebuergesch"

!ifdef MUI_WELCOMEPAGE
  ${LangFileString} MUI_TEXT_WELCOME_INFO_TITLE "Wëllkomm bei der Installatioun vun $(^NameDA)"
  ${LangFileString} MUI_TEXT_WELCOME_INFO_TEXT "Dësen Assistent féiert dech duerch d'Installatioun vun $(^NameDA).$\r$\n$\r$\nAm beschte mécht s de all aner Programmer zou, ier s de ufänks. Da kënne Systemfichieren aktualiséiert ginn, ouni datt de Computer nei starte muss.$\r$\n$\r$\n$_CLICK"
!endif

!ifdef MUI_UNWELCOMEPAGE
  ${LangFileString} MUI_UNTEXT_WELCOME_INFO_TITLE "Wëllkomm bei der Desinstallatioun vun $(^NameDA)"
  ${LangFileString} MUI_UNTEXT_WELCOME_INFO_TEXT "Dësen Assistent féiert dech duerch d'Desinstallatioun vun $(^NameDA).$\r$\n$\r$\nIer s de ufänks, maach $(^NameDA) zou, wann et nach leeft.$\r$\n$\r$\n$_CLICK"
!endif

!ifdef MUI_LICENSEPAGE
  ${LangFileString} MUI_TEXT_LICENSE_TITLE "Lizenzofkommes"
  ${LangFileString} MUI_TEXT_LICENSE_SUBTITLE "Lies w.e.g. d'Lizenzbedéngungen, ier s de $(^NameDA) installéiers."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM "Wann s de d'Bedéngunge vum Ofkommes akzeptéiers, klick op „Unhuelen“, fir weiderzefueren. Fir $(^NameDA) z'installéieren, muss de d'Ofkommes akzeptéieren."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_CHECKBOX "Wann s de d'Bedéngunge vum Ofkommes akzeptéiers, klick d'Këschtchen hei ënnen un. Fir $(^NameDA) z'installéieren, muss de d'Ofkommes akzeptéieren. $_CLICK"
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "Wann s de d'Bedéngunge vum Ofkommes akzeptéiers, wiel déi éischt Optioun hei ënnen. Fir $(^NameDA) z'installéieren, muss de d'Ofkommes akzeptéieren. $_CLICK"
!endif

!ifdef MUI_UNLICENSEPAGE
  ${LangFileString} MUI_UNTEXT_LICENSE_TITLE "Lizenzofkommes"
  ${LangFileString} MUI_UNTEXT_LICENSE_SUBTITLE "Lies w.e.g. d'Lizenzbedéngungen, ier s de $(^NameDA) erofhëls."
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM "Wann s de d'Bedéngunge vum Ofkommes akzeptéiers, klick op „Unhuelen“, fir weiderzefueren. Fir $(^NameDA) erofzehuelen, muss de d'Ofkommes akzeptéieren."
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM_CHECKBOX "Wann s de d'Bedéngunge vum Ofkommes akzeptéiers, klick d'Këschtchen hei ënnen un. Fir $(^NameDA) erofzehuelen, muss de d'Ofkommes akzeptéieren. $_CLICK"
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "Wann s de d'Bedéngunge vum Ofkommes akzeptéiers, wiel déi éischt Optioun hei ënnen. Fir $(^NameDA) erofzehuelen, muss de d'Ofkommes akzeptéieren. $_CLICK"
!endif

!ifdef MUI_LICENSEPAGE | MUI_UNLICENSEPAGE
  ${LangFileString} MUI_INNERTEXT_LICENSE_TOP "Dréck op „Bild erof“, fir de Rescht vum Ofkommes ze gesinn."
!endif

!ifdef MUI_COMPONENTSPAGE
  ${LangFileString} MUI_TEXT_COMPONENTS_TITLE "Komponente wielen"
  ${LangFileString} MUI_TEXT_COMPONENTS_SUBTITLE "Wiel, wéi eng Deeler vun $(^NameDA) s de installéiere wëlls."
!endif

!ifdef MUI_UNCOMPONENTSPAGE
  ${LangFileString} MUI_UNTEXT_COMPONENTS_TITLE "Komponente wielen"
  ${LangFileString} MUI_UNTEXT_COMPONENTS_SUBTITLE "Wiel, wéi eng Deeler vun $(^NameDA) s de erofhuele wëlls."
!endif

!ifdef MUI_COMPONENTSPAGE | MUI_UNCOMPONENTSPAGE
  ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_TITLE "Beschreiwung"
  !ifndef NSIS_CONFIG_COMPONENTPAGE_ALTERNATIVE
    ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "Beweeg d'Maus iwwer eng Komponent, fir hir Beschreiwung ze gesinn."
  !else
    ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "Wiel eng Komponent, fir hir Beschreiwung ze gesinn."
  !endif
!endif

!ifdef MUI_DIRECTORYPAGE
  ${LangFileString} MUI_TEXT_DIRECTORY_TITLE "Installatiounsdossier wielen"
  ${LangFileString} MUI_TEXT_DIRECTORY_SUBTITLE "Wiel den Dossier, an deen $(^NameDA) installéiert gëtt."
!endif

!ifdef MUI_UNDIRECTORYPAGE
  ${LangFileString} MUI_UNTEXT_DIRECTORY_TITLE "Desinstallatiounsdossier wielen"
  ${LangFileString} MUI_UNTEXT_DIRECTORY_SUBTITLE "Wiel den Dossier, aus deem $(^NameDA) erofgeholl gëtt."
!endif

!ifdef MUI_INSTFILESPAGE
  ${LangFileString} MUI_TEXT_INSTALLING_TITLE "Installéieren"
  ${LangFileString} MUI_TEXT_INSTALLING_SUBTITLE "Waart w.e.g., bis $(^NameDA) installéiert ass."
  ${LangFileString} MUI_TEXT_FINISH_TITLE "Installatioun fäerdeg"
  ${LangFileString} MUI_TEXT_FINISH_SUBTITLE "D'Installatioun ass gelongen."
  ${LangFileString} MUI_TEXT_ABORT_TITLE "Installatioun ofgebrach"
  ${LangFileString} MUI_TEXT_ABORT_SUBTITLE "D'Installatioun ass net gelongen."
!endif

!ifdef MUI_UNINSTFILESPAGE
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_TITLE "Erofhuelen"
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_SUBTITLE "Waart w.e.g., bis $(^NameDA) erofgeholl ass."
  ${LangFileString} MUI_UNTEXT_FINISH_TITLE "Desinstallatioun fäerdeg"
  ${LangFileString} MUI_UNTEXT_FINISH_SUBTITLE "D'Desinstallatioun ass gelongen."
  ${LangFileString} MUI_UNTEXT_ABORT_TITLE "Desinstallatioun ofgebrach"
  ${LangFileString} MUI_UNTEXT_ABORT_SUBTITLE "D'Desinstallatioun ass net gelongen."
!endif

!ifdef MUI_FINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_INFO_TITLE "D'Installatioun vun $(^NameDA) ass fäerdeg"
  ${LangFileString} MUI_TEXT_FINISH_INFO_TEXT "$(^NameDA) ass elo op dësem Computer installéiert.$\r$\n$\r$\nKlick op „Fäerdeg“, fir den Assistent zouzemaachen."
  ${LangFileString} MUI_TEXT_FINISH_INFO_REBOOT "Fir d'Installatioun vun $(^NameDA) ofzeschléissen, muss de Computer nei starten. Wëlls de elo nei starten?"
!endif

!ifdef MUI_UNFINISHPAGE
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_TITLE "D'Desinstallatioun vun $(^NameDA) ass fäerdeg"
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_TEXT "$(^NameDA) gouf vun dësem Computer erofgeholl.$\r$\n$\r$\nKlick op „Fäerdeg“, fir den Assistent zouzemaachen."
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_REBOOT "Fir d'Desinstallatioun vun $(^NameDA) ofzeschléissen, muss de Computer nei starten. Wëlls de elo nei starten?"
!endif

!ifdef MUI_FINISHPAGE | MUI_UNFINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_REBOOTNOW "Elo nei starten"
  ${LangFileString} MUI_TEXT_FINISH_REBOOTLATER "Ech starte méi spéit selwer nei"
  ${LangFileString} MUI_TEXT_FINISH_RUN "$(^NameDA) starten"
  ${LangFileString} MUI_TEXT_FINISH_SHOWREADME "Liesmech weisen"
  ${LangFileString} MUI_BUTTONTEXT_FINISH "&Fäerdeg"
!endif

!ifdef MUI_STARTMENUPAGE
  ${LangFileString} MUI_TEXT_STARTMENU_TITLE "Dossier am Startmenü wielen"
  ${LangFileString} MUI_TEXT_STARTMENU_SUBTITLE "Wiel en Dossier am Startmenü fir d'Ofkierzunge vun $(^NameDA)."
  ${LangFileString} MUI_INNERTEXT_STARTMENU_TOP "Wiel den Dossier am Startmenü, an deen d'Ofkierzunge vum Programm kommen. Du kanns och en Numm aginn, fir en neien Dossier unzeleeën."
  ${LangFileString} MUI_INNERTEXT_STARTMENU_CHECKBOX "Keng Ofkierzungen uleeën"
!endif

!ifdef MUI_UNCONFIRMPAGE
  ${LangFileString} MUI_UNTEXT_CONFIRM_TITLE "$(^NameDA) erofhuelen"
  ${LangFileString} MUI_UNTEXT_CONFIRM_SUBTITLE "$(^NameDA) vun dësem Computer erofhuelen."
!endif

!ifdef MUI_ABORTWARNING
  ${LangFileString} MUI_TEXT_ABORTWARNING "Wëlls de d'Installatioun vun $(^Name) wierklech ofbriechen?"
!endif

!ifdef MUI_UNABORTWARNING
  ${LangFileString} MUI_UNTEXT_ABORTWARNING "Wëlls de d'Desinstallatioun vun $(^Name) wierklech ofbriechen?"
!endif

!ifdef MULTIUSER_INSTALLMODEPAGE
  ${LangFileString} MULTIUSER_TEXT_INSTALLMODE_TITLE "Benotzer wielen"
  ${LangFileString} MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Wiel, fir wien s de $(^NameDA) installéiere wëlls."
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Wiel, ob s de $(^NameDA) just fir dech oder fir all d'Benotzer vun dësem Computer installéiere wëlls. $(^ClickNext)"
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Fir all d'Benotzer vun dësem Computer installéieren"
  ${LangFileString} MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Just fir mech installéieren"
!endif
