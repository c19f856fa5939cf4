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
        <translation>Ouvre une petite fenêtre en forme d’ellipse de pierre, avec deux zones de texte&#xa0;:
tout ce qui est tapé, modifié ou collé dans la zone du haut apparaît aussitôt
dans la zone du bas, ses caractères en ordre inverse. Un clic sur la zone du bas
la sélectionne en entier. Les deux boutons de l’onglet de la fenêtre la
réduisent et la ferment&#xa0;; un appui n’importe où sur la pierre la déplace.</translation>
    </message>
    <message>
        <source>
Exit status:
  0  the window was closed, or help or the version was shown
  1  the window could not be opened (no display)
  2  the command line was not understood
</source>
        <translation>
Code de sortie&#xa0;:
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
        <translation>%1&#xa0;: %2&#xa0;; essayez «&#xa0;%1 --help&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Phrase</name>
    <message>
        <source>Text</source>
        <comment>InputBoxName</comment>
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
        <translation>Trop long pour être inversé (limite %1)</translation>
    </message>
</context>
</TS>
