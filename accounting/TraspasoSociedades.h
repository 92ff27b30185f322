#pragma once
// The import of a company's corporate-tax data of 2010 to 2013 from the
// corporate-tax program's database (its files 14000 + n, opened by the
// caller through the link) into the current company: the company's
// characteristics and activity code, its persons matched by NIF, the
// company-level data and each year's annex and box files, every year
// written into the accounting period the user named for it.
//
// The whole import is one transaction on the company's connection: an
// engine error in any step leaves nothing of any step written. Only the
// columns the target file declares are written; the source's other columns
// are skipped and told in the result. Values travel bound, never as SQL.

#include <QString>
#include <QStringList>
#include <array>

struct TPeticionTraspasoSociedades {
  int Empresa = 0;  // company code in the corporate-tax program
  // The period code of 2010, 2011, 2012 and 2013; empty for a year not
  // imported.
  std::array<QString, 4> Periodos;
};

struct TResultadoTraspasoSociedades {
  bool EmpresaEncontrada = false;
  int Personas = 0;  // persons written in file 33
  int Registros = 0;  // records written by the copy steps
  // "file.COLUMN" of source columns that no target column receives.
  QStringList ColumnasOmitidas;
};

// Years 2010 to 2013 with a period, as given. Runs the import and commits
// it; on an engine error everything is rolled back and ErrorBaseDatos (the
// engine's message) reaches the caller. After the commit, record 512 of
// file 12 gets DIG = Hoy (yyyymmdd), the mark of the import done.
TResultadoTraspasoSociedades TraspasarSociedades(const TPeticionTraspasoSociedades& Peticion, int Hoy);

// The first period of file 20, by INI and COD, that contains 31 December of
// Ano (both bounds inclusive); empty when none does.
QString PeriodoTreintaYUnoDiciembre(int Ano);

// The years 2010 to 2013 that company Empresa has box rows of in the
// corporate-tax files 14030 or 14040.
std::array<bool, 4> AnosConDatosSociedades(int Empresa);
