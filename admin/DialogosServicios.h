#pragma once
// The windows of the online services: the hosted login "Identificación de
// usuario", the new-update window "Nueva actualización disponible" and the
// customer-area credentials dialog, installed as the ones the application
// object's routines show (called once at start).

void InstalarDialogosServicios();
