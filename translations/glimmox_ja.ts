<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CommandLine</name>
    <message>
        <source>Opens one small window shaped as an ellipse of stone, with two text boxes:
whatever is typed, edited or pasted into the upper box appears at once in the
lower box with its characters in reverse order. A click on the lower box selects
all of it. The two buttons on the window&apos;s tab minimise and close it; a press
anywhere on the stone drags it.</source>
        <extracomment>The window&apos;s tab is the small flap on top of its outline that holds the two buttons, not a tab page: a word for a flap or tongue (Lasche, languette, lengüeta).</extracomment>
        <translation>石の楕円形をした小さなウィンドウを開きます。テキストボックスは二つあり、
上のボックスに入力、編集、貼り付けした内容が、すぐに文字を逆順にして下の
ボックスに表示されます。下のボックスをクリックすると全体が選択されます。
ウィンドウのタブにある二つのボタンで最小化したり閉じたりでき、石のどこを
押してもウィンドウをドラッグできます。</translation>
    </message>
    <message>
        <source>
Exit status:
  0  the window was closed, or help or the version was shown
  1  the window could not be opened (no display)
  2  the command line was not understood
</source>
        <translation>
終了ステータス:
  0  ウィンドウが閉じられた、またはヘルプかバージョンが表示された
  1  ウィンドウを開けなかった (ディスプレイがない)
  2  コマンドラインを解釈できなかった
</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>プログラムのバージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>%1: %2; try &apos;%1 --help&apos;</source>
        <translation>%1: %2。詳しくは &apos;%1 --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>&apos;%1&apos; のあとに予期しない値があります</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Text</source>
        <comment>InputBoxName</comment>
        <extracomment>The name of the upper box, where the text to be reversed is typed. A screen reader speaks it together with the box&apos;s role (&quot;text&quot;, &quot;edit&quot;): it names what the box holds.</extracomment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Reversed text</source>
        <comment>OutputBoxName</comment>
        <translation>逆順にしたテキスト</translation>
    </message>
    <message>
        <source>Minimise</source>
        <comment>MinName</comment>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>CloseName</comment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Too long to mirror (limit %1)</source>
        <comment>TooLongToMirror</comment>
        <extracomment>Shown on one line low in the window, and spoken by a screen reader, while the text is too long to be reversed. %1 is the limit, 32767, written in the user&apos;s number format. Keep it short: at 10 pixels it must fit about 165 pixels (some 28 Latin letters, or 14 Japanese characters and the number), or it is drawn smaller.</extracomment>
        <translation>逆順にできるのは %1 文字まで</translation>
    </message>
    <message>
        <source>The window could not be created.</source>
        <comment>WindowNotCreated</comment>
        <extracomment>Windows only: the message box when the window cannot be made at start.</extracomment>
        <translation>ウィンドウを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1: no display to open the window on (is DISPLAY set?)</source>
        <translation>%1: ウィンドウを開くディスプレイがありません (DISPLAY は設定されていますか?)</translation>
    </message>
    <message>
        <source>%1: cannot open the display %2</source>
        <translation>%1: ディスプレイ %2 を開けません</translation>
    </message>
</context>
</TS>
