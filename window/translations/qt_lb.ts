<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Tavrino developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The texts of Qt's own that the quiz window can show or give a screen reader, in Luxembourgish. -->
<TS version="2.1" language="lb">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Réckgängeg maachen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Widderhuelen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopéieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Apechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Läschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswielen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <translation>Drécken</translation>
    </message>
    <message>
        <source>SetFocus</source>
        <translation>Fokus setzen</translation>
    </message>
    <message>
        <source>ShowMenu</source>
        <translation>Menü weisen</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Ëmschalten</translation>
    </message>
    <message>
        <source>Triggers the action</source>
        <translation>Féiert d&apos;Aktioun aus</translation>
    </message>
    <message>
        <source>Sets the focus</source>
        <translation>Setzt de Fokus</translation>
    </message>
    <message>
        <source>Shows the menu</source>
        <translation>Weist de Menü</translation>
    </message>
    <message>
        <source>Toggles the state</source>
        <translation>Schalt den Zoustand ëm</translation>
    </message>
</context>
</TS>
