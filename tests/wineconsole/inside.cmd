@echo off
rem What wine's console window runs for the test (tests/wineconsole/): the probe's colours and
rem keys, the game twice (a deal, then a round's end), and the console after them until a line.
rem Each tells the test what it did through the FIFO in BLACKJACK_EVENTS. %1: the window's title;
rem %2: the Windows build folder.
title %~1
rem cmd's redirection says "Invalid function." on a FIFO, but writes: the probe draws over it.
echo shell>"%BLACKJACK_EVENTS%" 2>nul
"%~2\terminal_probe.exe" colours
"%~2\terminal_probe.exe" keys
"%~2\marked_game.exe" 517517
"%~2\marked_game.exe" 8678211
set /p done=
