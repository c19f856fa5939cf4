<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Opens one small window shaped as an ellipse of stone, with two text boxes:
whatever is typed, edited or pasted into the upper box appears at once in the
lower box with its characters in reverse order. A click on the lower box selects
all of it. The two buttons on the window&apos;s tab minimise and close it; a press
anywhere on the stone drags it.</source>
        <extracomment>The window&apos;s tab is the small flap on top of its outline that holds the two buttons, not a tab page: a word for a flap or tongue (Lasche, languette, lengüeta).</extracomment>
        <translation>Ouvre une petite fenêtre en forme d’ellipse de pierre, avec deux zones de texte&#xa0;:
tout ce qui est tapé, modifié ou collé dans la zone du haut apparaît aussitôt
dans la zone du bas, ses caractères dans l’ordre inverse. Un clic sur la zone du
bas en sélectionne tout le texte. Les deux boutons de la languette de la
fenêtre la réduisent et la ferment&#x202f;; on la déplace en la faisant glisser
par n’importe quel point de la pierre.</translation>
    </message>
    <message>
        <source>
Exit status:
  0  the window was closed, or help or the version was shown
  1  the window could not be opened (no display)
  2  the command line was not understood
</source>
        <translation>
Code de retour&#xa0;:
  0  la fenêtre a été fermée, ou l’aide ou la version a été affichée
  1  la fenêtre n’a pas pu être ouverte (pas d’affichage)
  2  la ligne de commande n’a pas été comprise
</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>Affiche la version du programme et quitte.</translation>
    </message>
    <message>
        <source>%1: %2; try &apos;%1 --help&apos;</source>
        <translation>%1&#xa0;: %2&#x202f;; essayez «&#xa0;%1 --help&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>valeur inattendue après «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Text</source>
        <comment>InputBoxName</comment>
        <extracomment>The name of the upper box, where the text to be reversed is typed. A screen reader speaks it together with the box&apos;s role (&quot;text&quot;, &quot;edit&quot;): it names what the box holds.</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Reversed text</source>
        <comment>OutputBoxName</comment>
        <translation>Texte inversé</translation>
    </message>
    <message>
        <source>Minimise</source>
        <comment>MinName</comment>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>CloseName</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Too long to mirror (limit %1)</source>
        <comment>TooLongToMirror</comment>
        <extracomment>Shown on one line low in the window, and spoken by a screen reader, while the text is too long to be reversed. %1 is the limit, 32767, written in the user&apos;s number format. Keep it short: at 10 pixels it must fit about 165 pixels (some 28 Latin letters, or 14 Japanese characters and the number), or it is drawn smaller.</extracomment>
        <translation>Trop long à inverser (≤ %1)</translation>
    </message>
    <message>
        <source>The window could not be created.</source>
        <comment>WindowNotCreated</comment>
        <extracomment>Windows only: the message box when the window cannot be made at start.</extracomment>
        <translation>La fenêtre n’a pas pu être créée.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1: no display to open the window on (is DISPLAY set?)</source>
        <translation>%1&#xa0;: aucun affichage où ouvrir la fenêtre (DISPLAY est-il défini ?)</translation>
    </message>
    <message>
        <source>%1: cannot open the display %2</source>
        <translation>%1&#xa0;: impossible d’ouvrir l’affichage %2</translation>
    </message>
</context>
</TS>
