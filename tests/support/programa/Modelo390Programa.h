#pragma once
// What the whole-program tests of the Modelo 390 years share: the stand-in
// generator of a year's agency file, the row of file 6 of an invoice entry,
// the year's screen opened from the ribbon entry of the Modelo 390 (screen
// 140), its amount boxes as text, the return saved with its agency file, a
// saved cell of the return read back and the text of the last message's
// first part.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>
#include <initializer_list>

#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "shell/P00.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/programa/ProgramaPrueba.h"

#ifdef GENERADOR_FALSO
// The installation's generator of the agency's files is the stand-in one,
// with the folder of the year's design (ZIDUDU/390<Ano>) it is run from
// (for the tests built with the stand-in's path).
inline void GeneradorFalso390(const TRaizTemporal& Raiz, int Ano) {
  const QString carpeta = QStringLiteral("ZIDUDU/390%1/").arg(Ano);
  Raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("GENERADORAEAT=") + QStringLiteral(GENERADOR_FALSO)});
  Raiz.Escribir(carpeta + QStringLiteral("390%1.BAT").arg(Ano), {QStringLiteral("rem")});
  Raiz.Escribir(carpeta + QStringLiteral("FALSO.TXT"), {});
}
#endif

// The row of file 6 of an invoice entry of period Eje: kind of entry Asitip
// (1 issued, series "E"; 2 received, series "R"), code and entry Cod, dated
// 1 March plus Cod days, the invoice's kind, its first VAT line (base,
// rate, quota) and the pro-rata mark.
inline QVariantMap FacturaPrograma390(const char* Eje, int Asitip, int Cod, int Tipfac, double B, double P, double Q,
                                      const char* Pro) {
  return {{"EJE", Eje},       {"SER", Asitip == 1 ? "E" : "R"},
          {"COD", Cod},       {"ASI", Cod},
          {"FEC", QString::fromLatin1(Eje).toInt() * 10000 + 301 + Cod},
          {"DES", "Factura"}, {"ASITIP", Asitip},
          {"DOB", " "},       {"TIPFAC", Tipfac},
          {"PROIVA", Pro},    {"BIVA1", B},
          {"PIVA1", P},       {"CIVA1", Q}};
}

// The same with the first line's surcharge (base, rate, quota).
inline QVariantMap FacturaPrograma390(const char* Eje, int Asitip, int Cod, int Tipfac, double B, double P, double Q,
                                      const char* Pro, double Brec, double Prec, double Crec) {
  QVariantMap m = FacturaPrograma390(Eje, Asitip, Cod, Tipfac, B, P, Q, Pro);
  m.insert("BREC1", Brec);
  m.insert("PREC1", Prec);
  m.insert("CREC1", Crec);
  return m;
}

// Screen Numero as the ribbon entry of the Modelo 390 (screen 140) hands
// the year over to it, the calculation accepted; null when another opened.
// Habilitada: whether entry 140 is on the ribbon enabled and Numero's own
// is not.
template <class TPantalla>
TPantalla* AbrirDesdeCinta390(TF00& Principal, int Numero, bool& Habilitada) {
  Habilitada = HabilitadaEnCinta(Principal, 140) && !HabilitadaEnCinta(Principal, Numero);
  Mensajes().Responder(true);  // calculate
  EnCinta(Principal, 140);
  return qobject_cast<TPantalla*>(Principal.Pantalla(Numero));
}

// The amount boxes Casillas of the screen as "n=amount" with two decimals.
template <class TPantalla>
QStringList ImportesPantalla390(const TPantalla& f, std::initializer_list<int> Casillas) {
  QStringList r;
  for (int c : Casillas)
    r << QStringLiteral("%1=%2").arg(c).arg(f.Campo(QStringLiteral("Importe%1").arg(c))->Valor().toDouble(), 0, 'f', 2);
  return r;
}

// Function 7 of the screen (save, and write the agency's file into
// Carpeta), the agency's page declined: the files then in the folder, and
// the bytes of the one named Nombre (none when it cannot be read).
template <class TPantalla>
QByteArray GrabarFichero390(TPantalla& f, const QTemporaryDir& Carpeta, const QString& Nombre, QStringList& Ficheros) {
  Mensajes().Responder(false);  // not to the agency's page
  f.Barra1Funcion(7);
  Ficheros = QDir(Carpeta.path()).entryList(QDir::Files);
  QFile x(Carpeta.filePath(Nombre));
  return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
}

// The amount of saved cell (Ano, 2, Num) of the return's file Fichero, its
// year in column ColumnaAno, with two decimals; none when it is not there.
inline QStringList ImporteCelda390(int Fichero, const QString& ColumnaAno, const QVariant& Ano, int Num) {
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(Fichero, ColumnaAno + QStringLiteral(",TIP,NUM"),
                                         ColumnaAno + QStringLiteral(",TIP,NUM,IMP"), 0,
                                         TCadenaFiltro{Igual(ColumnaAno, Ano), Igual(QStringLiteral("TIP"), 2),
                                                       Igual(QStringLiteral("NUM"), Num)}));
  if (c && !c->Eof()) r << QString::number(c->FieldByName(QStringLiteral("IMP"))->AsFloat(), 'f', 2);
  return r;
}

// The first part (up to the "|") of the last message shown.
inline QString UltimoMensaje390(const QStringList& Mensajes) {
  return Mensajes.value(Mensajes.size() - 1).section('|', 0, 0);
}

// The message of the files written: the file Nombre in the folder.
inline QString FicheroGenerado390(const QTemporaryDir& Carpeta, const QString& Nombre) {
  return QStringLiteral("Ficheros generados: ") + Carpeta.path() + QLatin1Char('/') + Nombre;
}
