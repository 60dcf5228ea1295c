object Form2: TForm2
  Left = 810
  Top = 336
  Width = 378
  Height = 511
  Caption = 'Form2'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Arial'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 14
  object Panel1: TPanel
    Left = 18
    Top = 52
    Width = 267
    Height = 113
    Caption = 'Panel1'
    TabOrder = 0
    object RadioButton1: TRadioButton
      Left = 9
      Top = 86
      Width = 113
      Height = 17
      Caption = 'RadioButton1'
      TabOrder = 0
    end
    object CheckBox1: TCheckBox
      Left = 9
      Top = 60
      Width = 97
      Height = 17
      Caption = 'CheckBox1'
      TabOrder = 1
    end
    object Button3: TButton
      Left = 9
      Top = 9
      Width = 80
      Height = 27
      Caption = 'Button3'
      TabOrder = 2
    end
    object Edit1: TEdit
      Left = 112
      Top = 18
      Width = 130
      Height = 24
      TabOrder = 3
      Text = 'Edit1'
    end
  end
  object PageControl1: TPageControl
    Left = 18
    Top = 276
    Width = 242
    Height = 70
    ActivePage = TabSheet1
    TabOrder = 2
    object TabSheet1: TTabSheet
      Caption = 'TabSheet1'
    end
    object TabSheet2: TTabSheet
      Caption = 'TabSheet2'
      ImageIndex = 1
    end
    object TabSheet3: TTabSheet
      Caption = 'TabSheet3'
      ImageIndex = 2
    end
  end
  object Button2: TButton
    Left = 26
    Top = 370
    Width = 78
    Height = 27
    Caption = '0'
    TabOrder = 3
  end
  object UpDown1: TUpDown
    Left = 104
    Top = 370
    Width = 17
    Height = 27
    Associate = Button2
    TabOrder = 4
  end
  object PopupMenu1: TPopupMenu
    Left = 312
    Top = 64
    object Item11: TMenuItem
      Caption = 'Item1'
    end
    object Item21: TMenuItem
      Caption = 'Item2'
    end
  end
  object PopupMenu2: TPopupMenu
    Left = 312
    Top = 104
    object Item12: TMenuItem
      Caption = 'Item1'
    end
    object Item22: TMenuItem
      Caption = 'Item2'
    end
    object Item31: TMenuItem
      Caption = 'Item3'
    end
  end
end
