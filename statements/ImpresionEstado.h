#pragma once
// What the printed statements of the 2010 packs share: the pack's files
// checked before printing, the company on each page, and the output
// chosen once the report is prepared.

#include <QMap>
#include <QString>
#include <QStringList>

class TEntrada;
struct TDatosCorreoInforme;
struct TMiembroPatrimonio;

// The bar of a stored statement: save and delete the document, the
// printer, PDF and e-mail outputs on functions 5 to 7, and the books'
// configuration on function FuncionConfiguracion (after 7); every other
// function "*".
QStringList BotonesDocumentoEstado(int FuncionConfiguracion);
// False when the pack Descarga is missing ("Faltan ficheros auxiliares
// para listar el modelo" shown).
bool ComprobarPaqueteEstado(const QString& Descarga);
// The company's tax code (EtiNif) and its name in two lines of 25
// characters (EtiNombre1, EtiNombre2) on the page being filled.
void EmpresaPaginaEstado();
// A statement's e-mail through the mail window to the company's address:
// the report Informe and its pages Paginas (empty: every one), attached as
// Documento with subject Asunto.
TDatosCorreoInforme CorreoEstado(const QString& Informe, const QString& Paginas, const QString& Documento,
                                 const QString& Asunto);
// The prepared report Informe sent where Formato says: 2 the printer, 3 a
// PDF in the viewer, 4 by e-mail through the mail window to the company's
// address, attached as Documento with subject Asunto; any other value
// sends nothing.
void SalidaInformeEstado(int Formato, const QString& Informe, const QString& Documento, const QString& Asunto);
// The one page of a grid statement's template (Informe + ".fr3" of the
// member's folder, picture Fondo + ".JPG") filled and sent where Formato
// says (2 the printer, 3 the viewer, 4 e-mail as NombrePdf + Ano, subject
// AsuntoCorreo + Periodo): EtiAno1 to 3 the year Ano - 2, 4 to 7 Ano - 1, 8
// and 9 Ano; the company (an item the template lacks said when
// AvisarEmpresa); each memo whose last seven characters name a box of
// Casillas (by name) that is not 0 shows it. The copy goes afterwards.
void ListarPlantillaRejilla(const TMiembroPatrimonio& Miembro, int Ano, int Formato, const QString& Periodo,
                            const QMap<QString, const TEntrada*>& Casillas, bool AvisarEmpresa);
