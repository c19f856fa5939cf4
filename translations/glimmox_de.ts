<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Opens one small window shaped as an ellipse of stone, with two text boxes:
whatever is typed, edited or pasted into the upper box appears at once in the
lower box with its characters in reverse order. A click on the lower box selects
all of it. The two buttons on the window&apos;s tab minimise and close it; a press
anywhere on the stone drags it.</source>
        <extracomment>The window&apos;s tab is the small flap on top of its outline that holds the two buttons, not a tab page: a word for a flap or tongue (Lasche, languette, lengüeta).</extracomment>
        <translation>Öffnet ein kleines Fenster in Form einer Ellipse aus Stein mit zwei Textfeldern:
Was in das obere Feld getippt, darin bearbeitet oder eingefügt wird, erscheint
sofort im unteren Feld, die Zeichen in umgekehrter Reihenfolge. Ein Klick auf das
untere Feld markiert alles darin. Die zwei Knöpfe an der Lasche des Fensters
minimieren und schließen es; wer irgendwo auf den Stein drückt, kann es ziehen.</translation>
    </message>
    <message>
        <source>
Exit status:
  0  the window was closed, or help or the version was shown
  1  the window could not be opened (no display)
  2  the command line was not understood
</source>
        <translation>
Exit-Status:
  0  das Fenster wurde geschlossen, oder die Hilfe oder die Version wurde angezeigt
  1  das Fenster konnte nicht geöffnet werden (keine Anzeige)
  2  die Befehlszeile wurde nicht verstanden
</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>Zeigt die Version des Programms an und beendet sich.</translation>
    </message>
    <message>
        <source>%1: %2; try &apos;%1 --help&apos;</source>
        <translation>%1: %2; siehe „%1 --help“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>unerwarteter Wert nach „%1“</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Text</source>
        <comment>InputBoxName</comment>
        <extracomment>The name of the upper box, where the text to be reversed is typed. A screen reader speaks it together with the box&apos;s role (&quot;text&quot;, &quot;edit&quot;): it names what the box holds.</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>Reversed text</source>
        <comment>OutputBoxName</comment>
        <translation>Umgekehrter Text</translation>
    </message>
    <message>
        <source>Minimise</source>
        <comment>MinName</comment>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>CloseName</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Too long to mirror (limit %1)</source>
        <comment>TooLongToMirror</comment>
        <extracomment>Shown on one line low in the window, and spoken by a screen reader, while the text is too long to be reversed. %1 is the limit, 32767, written in the user&apos;s number format. Keep it short: at 10 pixels it must fit about 165 pixels (some 28 Latin letters, or 14 Japanese characters and the number), or it is drawn smaller.</extracomment>
        <translation>Zu lang (max. %1 Zeichen)</translation>
    </message>
    <message>
        <source>The window could not be created.</source>
        <comment>WindowNotCreated</comment>
        <extracomment>Windows only: the message box when the window cannot be made at start.</extracomment>
        <translation>Das Fenster konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1: no display to open the window on (is DISPLAY set?)</source>
        <translation>%1: keine Anzeige, auf der sich das Fenster öffnen ließe (ist DISPLAY gesetzt?)</translation>
    </message>
    <message>
        <source>%1: cannot open the display %2</source>
        <translation>%1: die Anzeige %2 kann nicht geöffnet werden</translation>
    </message>
</context>
</TS>
