#pragma once
// The processes a test starts (a Firebird server, a workstation, the
// engine's tools) begin the same whatever the test process inherited:
// every signal handled by default and none blocked, so that a stop or a
// termination request reaches them as it would from a shell (a test run
// in the background or under nohup starts with SIGINT or SIGHUP ignored,
// and ignored signals pass to every child). Each also dies with the test
// process, so that a test killed by its runner leaves no server or
// workstation running.

class QProcess;

// Set before the process is started.
void PrepararProcesoHijo(QProcess& Proceso);

// The same for the calling process itself: every signal handled by default
// and none blocked (a death test's child, before what it checks).
void SenalesPorDefecto();
