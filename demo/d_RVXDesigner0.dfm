object Form1: TForm1
  Left = 192
  Top = 107
  BorderStyle = bsSingle
  Caption = 'TRVXDesigner demo'
  ClientHeight = 515
  ClientWidth = 561
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Arial'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  OnActivate = FormActivate
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 14
  object Label3: TLabel
    Left = 18
    Top = 382
    Width = 163
    Height = 14
    Caption = 'Events trace (only some events)'
  end
  object Button1: TButton
    Left = 9
    Top = 9
    Width = 139
    Height = 27
    Caption = 'Activate designer'
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 155
    Top = 9
    Width = 139
    Height = 27
    Caption = 'Deactivate designer'
    TabOrder = 1
    OnClick = Button2Click
  end
  object PageControl1: TPageControl
    Left = 9
    Top = 43
    Width = 535
    Height = 329
    ActivePage = TabSheet1
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'Tahoma'
    Font.Style = []
    ParentFont = False
    TabOrder = 2
    object TabSheet1: TTabSheet
      Caption = 'Main'
      object Label7: TLabel
        Left = 9
        Top = 198
        Width = 509
        Height = 78
        Caption = 
          'Press "Activate designer" and edit Form2 as you would a form in ' +
          'the IDE'#39's form designer: insert components (pick a class on the' +
          ' next page, then click on Form2), drag them to move them, pull th' +
          'eir grab handles to resize them, press Del to delete them. Non-vi' +
          'sual components show as icons while the box above is checked. Ri' +
          'ght-click Form2, or press the context-menu key, to lock component' +
          's or to cut, copy and paste them.'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Tahoma'
        Font.Style = []
        ParentFont = False
        WordWrap = True
      end
      object GroupBox1: TGroupBox
        Left = 9
        Top = 9
        Width = 233
        Height = 156
        Caption = 'Form grid'
        TabOrder = 0
        object Label4: TLabel
          Left = 9
          Top = 78
          Width = 33
          Height = 13
          Caption = 'XStep'
        end
        object Label1: TLabel
          Left = 52
          Top = 78
          Width = 6
          Height = 13
          Caption = '8'
        end
        object Label5: TLabel
          Left = 9
          Top = 106
          Width = 33
          Height = 13
          Caption = 'YStep'
        end
        object Label2: TLabel
          Left = 52
          Top = 106
          Width = 6
          Height = 13
          Caption = '8'
        end
        object Label6: TLabel
          Left = 112
          Top = 18
          Width = 25
          Height = 13
          Caption = 'Color'
        end
        object CheckBox2: TCheckBox
          Left = 9
          Top = 18
          Width = 97
          Height = 17
          Caption = 'Visible'
          Checked = True
          State = cbChecked
          TabOrder = 0
          OnClick = CheckBox2Click
        end
        object CheckBox1: TCheckBox
          Left = 9
          Top = 43
          Width = 97
          Height = 17
          Caption = 'Snap to grid'
          Checked = True
          State = cbChecked
          TabOrder = 1
          OnClick = CheckBox1Click
        end
        object UpDown2: TUpDown
          Left = 69
          Top = 70
          Width = 17
          Height = 25
          Min = 2
          Max = 32
          Position = 8
          TabOrder = 2
          OnClick = UpDown2Click
        end
        object UpDown1: TUpDown
          Left = 69
          Top = 99
          Width = 17
          Height = 25
          Min = 2
          Max = 32
          Position = 8
          TabOrder = 3
          OnClick = UpDown1Click
        end
        object ColorGrid2: TColorGrid
          Left = 112
          Top = 34
          Width = 104
          Height = 104
          BackgroundEnabled = False
          TabOrder = 4
          OnChange = ColorGrid2Change
        end
      end
      object GroupBox2: TGroupBox
        Left = 250
        Top = 9
        Width = 268
        Height = 156
        Caption = 'Selected controls'
        TabOrder = 1
        object Memo2: TMemo
          Left = 9
          Top = 26
          Width = 147
          Height = 116
          ReadOnly = True
          TabOrder = 0
        end
        object Button4: TButton
          Left = 164
          Top = 26
          Width = 96
          Height = 26
          Caption = 'Select all'
          TabOrder = 1
          OnClick = Button4Click
        end
        object Button3: TButton
          Left = 164
          Top = 56
          Width = 96
          Height = 26
          Caption = 'Clear selection'
          TabOrder = 2
          OnClick = Button3Click
        end
      end
      object CheckBox11: TCheckBox
        Left = 9
        Top = 172
        Width = 233
        Height = 17
        Caption = 'Show non-visual components'
        Checked = True
        State = cbChecked
        TabOrder = 2
        OnClick = CheckBox11Click
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Inserting new components'
      ImageIndex = 1
      object Label8: TLabel
        Left = 9
        Top = 139
        Width = 509
        Height = 52
        Caption = 
          'Choose the class of the component to insert, then click on Form2' +
          ' where it should go (or drag a rectangle to give it a size), as y' +
          'ou would with a class picked from the IDE'#39's component palette. "' +
          'TMyPanel (custom)" inserts a red panel of a class of this program' +
          ', the way an application offers its own controls. After each ins' +
          'ertion the choice goes back to "None".'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Tahoma'
        Font.Style = []
        ParentFont = False
        WordWrap = True
      end
      object GroupBox3: TGroupBox
        Left = 9
        Top = 9
        Width = 509
        Height = 121
        Caption = 'Inserting new components'
        TabOrder = 0
        object RadioButton1: TRadioButton
          Left = 38
          Top = 22
          Width = 200
          Height = 17
          Caption = 'None'
          Checked = True
          TabOrder = 0
          TabStop = True
        end
        object RadioButton2: TRadioButton
          Left = 38
          Top = 47
          Width = 200
          Height = 17
          Caption = 'TEdit'
          TabOrder = 1
        end
        object RadioButton3: TRadioButton
          Left = 38
          Top = 74
          Width = 200
          Height = 17
          Caption = 'TLabel'
          TabOrder = 2
        end
        object RadioButton4: TRadioButton
          Left = 305
          Top = 22
          Width = 180
          Height = 17
          Caption = 'TMyPanel (custom)'
          TabOrder = 3
        end
        object RadioButton5: TRadioButton
          Left = 305
          Top = 47
          Width = 180
          Height = 17
          Caption = 'TTimer'
          TabOrder = 4
        end
        object RadioButton6: TRadioButton
          Left = 305
          Top = 74
          Width = 180
          Height = 17
          Caption = 'TPopupMenu'
          TabOrder = 5
        end
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'Hints'
      ImageIndex = 2
      object Label9: TLabel
        Left = 9
        Top = 139
        Width = 509
        Height = 52
        Caption = 
          'While the designer is active a small hint window follows your wor' +
          'k, as in the IDE: the class of the component to insert, the posi' +
          'tion while you move, the size while you resize, and the name and' +
          ' class of the component the mouse rests on. Switch each kind off ' +
          'here, or check "Custom component hint" and write your own text; ' +
          '%s stands for the hint the designer proposes.'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Tahoma'
        Font.Style = []
        ParentFont = False
        WordWrap = True
      end
      object GroupBox4: TGroupBox
        Left = 9
        Top = 9
        Width = 509
        Height = 121
        Caption = 'Hints'
        TabOrder = 0
        object CheckBox3: TCheckBox
          Left = 52
          Top = 18
          Width = 113
          Height = 17
          Caption = 'Component'
          Checked = True
          State = cbChecked
          TabOrder = 0
          OnClick = CheckBox3Click
        end
        object CheckBox4: TCheckBox
          Left = 52
          Top = 39
          Width = 113
          Height = 17
          Caption = 'Size'
          Checked = True
          State = cbChecked
          TabOrder = 1
          OnClick = CheckBox4Click
        end
        object CheckBox5: TCheckBox
          Left = 181
          Top = 18
          Width = 113
          Height = 17
          Caption = 'Move'
          Checked = True
          State = cbChecked
          TabOrder = 2
          OnClick = CheckBox5Click
        end
        object CheckBox6: TCheckBox
          Left = 181
          Top = 39
          Width = 113
          Height = 17
          Caption = 'Insert'
          Checked = True
          State = cbChecked
          TabOrder = 3
          OnClick = CheckBox6Click
        end
        object CheckBox7: TCheckBox
          Left = 52
          Top = 61
          Width = 182
          Height = 17
          Caption = 'Custom component hint'
          TabOrder = 4
          OnClick = CheckBox7Click
        end
        object Edit1: TEdit
          Left = 69
          Top = 83
          Width = 165
          Height = 21
          Enabled = False
          TabOrder = 5
          Text = 'Some text: %s'
        end
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'Save/Load'
      ImageIndex = 3
      object Label10: TLabel
        Left = 9
        Top = 139
        Width = 509
        Height = 52
        Caption = 
          'The designed form is saved and loaded in the IDE'#39's own compone' +
          'nt stream format, as a text form file here (the binary form is s' +
          'upported as well). The whole design control is written: the form' +
          ' itself with its properties, not only the components on it. Open ' +
          'a saved file again to get the form back as it was.'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Tahoma'
        Font.Style = []
        ParentFont = False
        WordWrap = True
      end
      object GroupBox5: TGroupBox
        Left = 9
        Top = 9
        Width = 509
        Height = 121
        Caption = 'Designing form saving and loading'
        TabOrder = 0
        object Button6: TButton
          Left = 18
          Top = 34
          Width = 138
          Height = 27
          Caption = 'Save form'
          TabOrder = 0
          OnClick = Button6Click
        end
        object Button7: TButton
          Left = 164
          Top = 34
          Width = 138
          Height = 27
          Caption = 'Open form'
          TabOrder = 1
          OnClick = Button7Click
        end
      end
    end
    object TabSheet5: TTabSheet
      Caption = 'Drag && Drop'
      ImageIndex = 4
      object Label11: TLabel
        Left = 9
        Top = 139
        Width = 509
        Height = 52
        Caption = 
          'Drag the panel above onto the form being designed. The designer ' +
          'reports the drag to its host as the IDE'#39's form designer does: w' +
          'atch the event trace below for a drag-over line while the mouse ' +
          'moves over Form2 and one drag-drop line when you let go.'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Tahoma'
        Font.Style = []
        ParentFont = False
        WordWrap = True
      end
      object GroupBox6: TGroupBox
        Left = 9
        Top = 9
        Width = 509
        Height = 121
        Caption = 'Drag && Drop support'
        TabOrder = 0
        object Panel1: TPanel
          Left = 26
          Top = 34
          Width = 466
          Height = 54
          Caption = 'Drag me on the designing form'
          DragMode = dmAutomatic
          TabOrder = 0
        end
      end
    end
    object TabSheet6: TTabSheet
      Caption = 'Clipboard operations'
      ImageIndex = 5
      object Label12: TLabel
        Left = 9
        Top = 9
        Width = 509
        Height = 91
        Caption = 
          'Cut, copy and paste components with the context menu of Form2 or' +
          ' with Ctrl+X, Ctrl+C and Ctrl+V, as in the IDE. References betw' +
          'een the components copied together are kept: select the button "' +
          '0" and the up-down control beside it on Form2, copy both and pas' +
          'te them; the new up-down control works the new button, not the o' +
          'ld one. Pasted components whose names are taken get new ones.'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Tahoma'
        Font.Style = []
        ParentFont = False
        WordWrap = True
      end
    end
    object TabSheet7: TTabSheet
      Caption = 'Hidden classes'
      ImageIndex = 6
      object Label13: TLabel
        Left = 9
        Top = 139
        Width = 509
        Height = 52
        Caption = 
          'Non-visual components get icons on the designed form unless thei' +
          'r class is hidden. The designer'#39's HiddenClasses list and its O' +
          'nShowNonvisualComponent event decide which ones show; check a cl' +
          'ass here to hide its icons at once, uncheck it to show them agai' +
          'n.'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clNavy
        Font.Height = -11
        Font.Name = 'Tahoma'
        Font.Style = []
        ParentFont = False
        WordWrap = True
      end
      object GroupBox7: TGroupBox
        Left = 9
        Top = 9
        Width = 509
        Height = 121
        Caption = 'Hidden classes'
        TabOrder = 0
        object CheckBox12: TCheckBox
          Left = 26
          Top = 34
          Width = 121
          Height = 17
          Caption = 'TMenuItem'
          Checked = True
          State = cbChecked
          TabOrder = 0
          OnClick = CheckBox12Click
        end
        object CheckBox13: TCheckBox
          Left = 26
          Top = 60
          Width = 121
          Height = 17
          Caption = 'TPopupMenu'
          TabOrder = 1
          OnClick = CheckBox13Click
        end
        object CheckBox14: TCheckBox
          Left = 26
          Top = 86
          Width = 121
          Height = 17
          Caption = 'TTimer'
          TabOrder = 2
          OnClick = CheckBox14Click
        end
      end
    end
  end
  object CheckBox8: TCheckBox
    Left = 34
    Top = 405
    Width = 140
    Height = 17
    Caption = 'Trace mouse events'
    TabOrder = 3
  end
  object CheckBox9: TCheckBox
    Left = 190
    Top = 405
    Width = 150
    Height = 17
    Caption = 'Trace keyboard events'
    TabOrder = 4
  end
  object Button5: TButton
    Left = 457
    Top = 396
    Width = 80
    Height = 28
    Caption = 'Clear'
    TabOrder = 5
    OnClick = Button5Click
  end
  object Memo1: TMemo
    Left = 18
    Top = 428
    Width = 526
    Height = 73
    ScrollBars = ssBoth
    TabOrder = 6
  end
  object RVXDesigner1: TRVXDesigner
    Selection = Selection
    Module = Module
    PopupMenu = PopupMenu1
    ClipboardFormat = 'Gantry Library designer components'
    ComponentCaptionsFont.Charset = DEFAULT_CHARSET
    ComponentCaptionsFont.Color = clWindowText
    ComponentCaptionsFont.Height = -12
    ComponentCaptionsFont.Name = 'MS Sans Serif'
    ComponentCaptionsFont.Style = []
    NonvisualComponentImages = ImageList1
    OnChange = RVXDesigner1Change
    OnComponentInserting = RVXDesigner1ComponentInserting
    OnComponentInserted = RVXDesigner1ComponentInserted
    OnNotification = RVXDesigner1Notification
    OnComponentHint = RVXDesigner1ComponentHint
    OnGetImageIndex = RVXDesigner1GetImageIndex
    OnKeyDown = RVXDesigner1KeyDown
    OnKeyPress = RVXDesigner1KeyPress
    OnKeyUp = RVXDesigner1KeyUp
    OnMouseDown = RVXDesigner1MouseDown
    OnMouseMove = RVXDesigner1MouseMove
    OnMouseUp = RVXDesigner1MouseUp
    OnMouseWheel = RVXDesigner1MouseWheel
    OnMouseWheelDown = RVXDesigner1MouseWheelDown
    OnMouseWheelUp = RVXDesigner1MouseWheelUp
    OnDblClick = RVXDesigner1DblClick
    OnDragDrop = RVXDesigner1DragDrop
    OnDragOver = RVXDesigner1DragOver
    Left = 280
    Top = 8
  end
  object Selection: TRVXDesignObjects
    OnChange = SelectionChange
    Left = 312
    Top = 8
  end
  object Module: TRVXModule
    OnGetUniqueCompName = ModuleGetUniqueCompName
    OnValidateCompName = ModuleValidateCompName
    Left = 344
    Top = 8
  end
  object PopupMenu1: TPopupMenu
    OnPopup = PopupMenu1Popup
    Left = 376
    Top = 8
    object Delete1: TMenuItem
      Caption = 'Delete (Del)'
      OnClick = Delete1Click
    end
    object Aligntogrid1: TMenuItem
      Caption = 'Align to grid'
      OnClick = Aligntogrid1Click
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object SetVisibletoTrue1: TMenuItem
      Caption = 'Set Visible to True'
      OnClick = SetVisibletoTrue1Click
    end
    object SetVisibletoFalse1: TMenuItem
      Caption = 'Set Visible to False'
      OnClick = SetVisibletoFalse1Click
    end
    object SetEnabledtoTrue1: TMenuItem
      Caption = 'Set Enabled to True'
      OnClick = SetEnabledtoTrue1Click
    end
    object SetEnabledtoFalse1: TMenuItem
      Caption = 'Set Enabled to False'
      OnClick = SetEnabledtoFalse1Click
    end
    object N2: TMenuItem
      Caption = '-'
    end
    object Nodelete1: TMenuItem
      Caption = 'No delete'
      OnClick = LockItemClick
    end
    object NoMove1: TMenuItem
      Caption = 'No move'
      OnClick = LockItemClick
    end
    object Noresize1: TMenuItem
      Caption = 'No resize'
      OnClick = LockItemClick
    end
    object Noinsertin1: TMenuItem
      Caption = 'No insert in'
      OnClick = LockItemClick
    end
    object Nocopy1: TMenuItem
      Caption = 'No copy'
      OnClick = LockItemClick
    end
    object lmCustom11: TMenuItem
      Caption = 'lmCustom1'
      OnClick = LockItemClick
    end
    object lmCustom21: TMenuItem
      Caption = 'lmCustom2'
      OnClick = LockItemClick
    end
    object N3: TMenuItem
      Caption = '-'
    end
    object Copy1: TMenuItem
      Caption = 'Copy (Ctrl+C)'
      OnClick = Copy1Click
    end
    object Cut1: TMenuItem
      Caption = 'Cut (Ctrl+X)'
      OnClick = Cut1Click
    end
    object Paste1: TMenuItem
      Caption = 'Paste (Ctrl+V)'
      OnClick = Paste1Click
    end
  end
  object ImageList1: TImageList
    Height = 24
    Width = 24
    Bitmap = {
      494C010102000200040018001800FFFFFFFF1900FFFFFFFFFFFFFFFF424D361B
      000000000000360000002800000060000000180000000100180000000000001B
      000000000000000000000000000000000000FF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FF800000800000800000800000800000800000FF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FF8080808080808080808080808080808080808080808080808080
      80808080808080808080808080808080808080808080808080808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FF800000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
      FFFFFFFFFF800000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FF8080808080808080808080808080808080808080808080808080
      80808080808080808080808080808080808080808080808080808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FFFF00FFFF00FFFF00
      FF800000FFFFFFFFFFFFFFFFFF000000000000000000000000000000000000FF
      FFFFFFFFFFFFFFFF800000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      0000000000000000000000000000000000000000000000000000000000000000
      00000000000000000000000000000000000000000000000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FFFF00FFFF00FF8000
      00FFFFFFFFFFFF00000000FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF000000FFFFFFFFFFFF800000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      000000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
      C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FFFF00FF800000FFFF
      FFFFFFFF00000000FFFF00FFFF00000000000000000000000000000000000000
      FFFF00FFFF000000FFFFFFFFFFFF800000FF00FFFF00FFFF00FFFF00FFFF00FF
      000000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
      C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FF800000FFFFFFFFFF
      FF00000000FFFF00FFFF000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00
      000000FFFF00FFFF000000FFFFFFFFFFFF800000FF00FFFF00FFFF00FFFF00FF
      000000C0C0C0C0C0C0C0C0C00000000000000000000000000000000000000000
      00000000000000000000000000C0C0C0C0C0C0C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FF800000FFFFFF0000
      0000FFFF00FFFF000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
      FFFF00000000FFFF00FFFF000000FFFFFF800000FF00FFFF00FFFF00FFFF00FF
      000000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
      C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FF800000FFFFFF0000
      0000FFFF000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
      FFFFFFFFFF00000000FFFF000000FFFFFF800000FF00FFFF00FFFF00FFFF00FF
      000000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
      C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FF800000FFFFFF00000000FF
      FF000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00
      0080FFFFFFFFFFFF00000000FFFF000000FFFFFF800000FF00FFFF00FFFF00FF
      000000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
      C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FF800000FFFFFF00000000FF
      FF000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF000080000080FF
      FFFFFFFFFFFFFFFF00000000FFFF000000FFFFFF800000FF00FFFF00FFFF00FF
      000000C0C0C08000008000008000008000008000008000008000008000008000
      00800000800000800000800000800000800000C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FF800000FFFFFF00000000FF
      FF000000000000FFFFFFFFFFFFFFFFFFFFFFFF0000FF0000FFFFFFFFFFFFFFFF
      FFFFFFFFFFFFFFFF00000000FFFF000000FFFFFF800000FF00FFFF00FFFF00FF
      000000C0C0C08000008000008000008000008000008000008000008000008000
      00800000800000800000800000800000800000C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FF800000FFFFFF00000000FF
      FF000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF000080FFFFFFFFFFFFFF
      FFFFFFFFFFFFFFFF00000000FFFF000000FFFFFF800000FF00FFFF00FFFF00FF
      000000C0C0C0800000800000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
      FFFFFFFFFFFFFF800000800000800000800000C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FF800000FFFFFF00000000FF
      FF000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF000080FFFFFFFFFFFFFF
      FFFFFFFFFFFFFFFF00000000FFFF000000FFFFFF800000FF00FFFF00FFFF00FF
      000000C0C0C08000008000008000008000008000008000008000008000008000
      00800000800000800000800000800000800000C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FF800000FFFFFF00000000FF
      FF000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF000080FFFFFFFFFFFFFF
      FFFFFFFFFFFFFFFF00000000FFFF000000FFFFFF800000FF00FFFF00FFFF00FF
      000000C0C0C08000008000008000008000008000008000008000008000008000
      00800000800000800000800000800000800000C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FF800000FFFFFF0000
      0000FFFF000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF000080FFFFFFFFFFFFFF
      FFFFFFFFFF00000000FFFF000000FFFFFF800000FF00FFFF00FFFF00FFFF00FF
      000000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
      C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FF800000FFFFFF0000
      0000FFFF00FFFF000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
      FFFF00000000FFFF00FFFF000000FFFFFF800000FF00FFFF00FFFF00FFFF00FF
      000000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
      C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FF800000FFFFFFFFFF
      FF00000000FFFF00FFFF000000FFFFFFFFFFFFFFFFFF000000FFFFFFFFFFFF00
      000000FFFF00FFFF000000FFFFFFFFFFFF800000FF00FFFF00FFFF00FFFF00FF
      000000C0C0C0C0C0C0C0C0C00000000000000000000000000000000000000000
      00000000000000000000000000C0C0C0C0C0C0C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FFFF00FF800000FFFF
      FFFFFFFF00000000FFFF00FFFF00000000000000000000000000000000000000
      FFFF00FFFF000000FFFFFFFFFFFF800000FF00FFFF00FFFF00FFFF00FFFF00FF
      000000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
      C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FFFF00FFFF00FF8000
      00FFFFFFFFFFFF00000000FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF000000FFFFFFFFFFFF800000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      000000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
      C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0000000808080808080FF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FFFF00FFFF00FFFF00
      FF800000FFFFFFFFFFFFFFFFFF000000000000000000000000000000000000FF
      FFFFFFFFFFFFFFFF800000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      000000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
      C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0000000FF00FFFF00FFFF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FF800000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
      FFFFFFFFFF800000FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      0000000000000000000000000000000000000000000000000000000000000000
      00000000000000000000000000000000000000000000000000FF00FFFF00FFFF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FF800000800000800000800000800000800000FF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000FF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FF000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      0000000000000000000000000000000000000000000000000000000000000000
      000000000000000000000000000000000000424D5E010000000000003E000000
      2800000060000000180000000100010000000000200100000000000000000000
      020000000000000000000000FFFFFF00FFFFFFFFFFFF000000000000FF81FFF0
      0001000000000000FC003FF00001000000000000F8001FC00001000000000000
      F0000FC00001000000000000E00007C00001000000000000C00003C000010000
      00000000C00003C00001000000000000C00003C00001000000000000800001C0
      0001000000000000800001C00001000000000000800001C00001000000000000
      800001C00001000000000000800001C00001000000000000800001C000010000
      00000000C00003C00001000000000000C00003C00001000000000000C00003C0
      0001000000000000E00007C00001000000000000F0000FC00001000000000000
      F8001FC00007000000000000FC003FC00007000000000000FF81FFFFFFFF0000
      00000000FFFFFFFFFFFF000000000000}
    Left = 408
    Top = 8
  end
  object OpenDialog1: TOpenDialog
    DefaultExt = 'frm'
    Filter = 'Forms (*.frm)|*.frm|All files (*.*)|*.*'
    Left = 440
    Top = 8
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = 'frm'
    Filter = 'Forms (*.frm)|*.frm'
    Left = 472
    Top = 8
  end
end
