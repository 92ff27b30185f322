#pragma once
// What the printed statements of the 2010 packs share: the pack's files
// checked before printing, the company on each page, and the output
// chosen once the report is prepared.

#include <QString>

// False when the pack Descarga is missing ("Faltan ficheros auxiliares
// para listar el modelo" shown).
bool ComprobarPaqueteEstado(const QString& Descarga);
// The company's tax code (EtiNif) and its name in two lines of 25
// characters (EtiNombre1, EtiNombre2) on the page being filled.
void EmpresaPaginaEstado();
// The prepared report Informe sent where Formato says: 2 the printer, 3 a
// PDF in the viewer, 4 by e-mail through the mail window to the company's
// address, attached as Documento with subject Asunto; any other value
// sends nothing.
void SalidaInformeEstado(int Formato, const QString& Informe, const QString& Documento, const QString& Asunto);
