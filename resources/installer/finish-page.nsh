; SPDX-FileCopyrightText: 2027 The Tavrino developers
; SPDX-License-Identifier: GPL-3.0-or-later

; The installer's finish page gives its text the room down to the foot of the page, with the check box that
; starts the quiz below it there: the Modern UI leaves its text 60 dialog units above the check box and the rest
; of the page empty, too little for a text that says where fless.txt is and how to open it, the more so in
; German. The page's show function: !define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishPageRoom before MUI_PAGE_FINISH.
Function FinishPageRoom
  System::Store "s"
  System::Call "*(i, i, i, i) p .r0"
  System::Call "user32::GetClientRect(p $mui.FinishPage, p r0)"
  System::Call "*$0(i, i, i, i .r1)"
  System::Call "user32::GetWindowRect(p $mui.FinishPage.Text, p r0)"
  System::Call "user32::MapWindowPoints(p 0, p $mui.FinishPage, p r0, i 2)"
  System::Call "*$0(i .r2, i .r3, i .r4, i .r5)"
  System::Call "user32::GetWindowRect(p $mui.FinishPage.Run, p r0)"
  System::Call "user32::MapWindowPoints(p 0, p $mui.FinishPage, p r0, i 2)"
  System::Call "*$0(i .r6, i .r7, i, i .r9)"
  System::Free $0
  ; $1 the page's height; $2 to $5 the text's left, top, right and bottom; $6, $7 and $9 the box's left, top and
  ; bottom. The box keeps its height and its gap above, and goes that gap above the page's foot.
  IntOp $8 $9 - $7
  IntOp $9 $7 - $5
  IntOp $7 $1 - $8
  IntOp $7 $7 - $9
  System::Call "user32::SetWindowPos(p $mui.FinishPage.Run, p 0, i r6, i r7, i 0, i 0, i 0x15)"
  IntOp $5 $7 - $9
  IntOp $5 $5 - $3
  IntOp $4 $4 - $2
  System::Call "user32::SetWindowPos(p $mui.FinishPage.Text, p 0, i 0, i 0, i r4, i r5, i 0x16)"
  System::Store "l"
FunctionEnd
