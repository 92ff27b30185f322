#pragma once
// The partners and officers (file 33) and the economic activities (file 49)
// of a company, kept in its own database and reached as the second
// accounting database (8033, 8049) so that any company can be edited while
// another is open; the in-memory lists the company screen edits them on
// ("Socio91", "Actividad91"); and the company card, the report
// "FichaEmpresa" shown as a PDF.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "accounting/BasesDatosEmpresa.h"

class TClientDataSet;

// The definitions of the two lists.
QString DefinicionSocios();
QString DefinicionActividades();

// The columns of file 33 after its key, in the order they are written; the
// list holds SECRE and PRESI as SEC and PRE.
QStringList ColumnasFicheroSocios();
QString ColumnaListaSocios(const QString& ColumnaFichero);

// The partners of 8033 with COD 1, in COD and NUM order, into the list
// (emptied first); gives the last number read plus one (1 with none).
// Engine errors reach the caller.
int CargarSocios(TClientDataSet* Socios);
// The activities of 8049 in COD order into the list (emptied first).
void CargarActividades(TClientDataSet* Actividades);

// Both lists written back in full in one transaction on the second
// accounting database: every row of 8033 and of 8049 deleted, then the
// rows of the lists inserted in key order. A failure rolls back both
// files, which keep what they held, and reaches the caller. Gives whether
// the company has more than one activity.
bool GrabarSociosActividades(TClientDataSet* Socios, TClientDataSet* Actividades);

// The province or country code of a partner's postcode: its first two
// digits as a five-digit zero-filled number ("08" for 8001).
QString ProvinciaPaisPostal(int Postal);

// The checks of the expected base of the 400 euro deduction: 0 accepted,
// 1 the deduction is not marked, 2 the base is above 12000.
int ComprobarBase400(bool Marcada, double Base);
inline constexpr double kBaseMaxima400 = 12000.0;

// ---- The company card ----

// The rows of the card's activity band ("FicTempActividades":
// COD, TIP as its option text, EPI, CNAE, CNAE93, NOM): the activities in
// code order numbered from 1, then empty rows up to three in all.
QList<QVariantList> FilasActividadesFicha(TClientDataSet* Actividades);
// The rows of the partners' band ("FicTempSocios": COD, NIF, NOM): the
// partners in number order numbered from 1, then empty rows up to five.
QList<QVariantList> FilasSociosFicha(TClientDataSet* Socios);
// The labels of the card and their texts, in the order they are filled.
QList<QPair<QString, QString>> EtiquetasFichaEmpresa(const TFichaEmpresa& Ficha);
// The company's logo for the card: "<code>_L.JPG" of the data folder when
// it is there, otherwise empty (the card then shows the default picture).
QString LogoFichaEmpresa(const QString& Codigo);

// The report "FichaEmpresa" made the current one with its labels, logo,
// observations and both bands filled; false, after the message, when the
// report or one of its bands is missing.
bool PrepararFichaEmpresa(const TFichaEmpresa& Ficha, TClientDataSet* Actividades, TClientDataSet* Socios);
// The card of the company, prepared and shown as a PDF.
void ImprimirFichaEmpresa(const TFichaEmpresa& Ficha, TClientDataSet* Actividades, TClientDataSet* Socios);
