#include "accounting/DocumentosPagoTexto.h"

#include <initializer_list>

#include "accounting/DocumentosPago.h"
#include "app/ImpresionTexto.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"

namespace {

// What a place of a layout prints.
enum TDato {
  dVencimiento,        // VEN dd/mm/yyyy
  dImporte,            // "#" + amount + "#"
  dNombre,             // party name in upper case
  dBeneficiario,       // NOMCLI of the header, else the party name, as stored
  dLetra1,
  dLetra2,
  dComaFechaEmision,   // ", a " + issue date in words
  dDiaVencimiento,
  dMesVencimiento,
  dMesVencimientoMay,
  dAnoVencimiento,
  dAnoVencimiento2,
  dDiaEmision,
  dMesEmision,
  dAnoEmision,
  dAnoEmision2,
  dLugar30,            // the first 30 characters of the place of issue
};

struct TPosicion {
  int Linea;
  int Columna;
  TDato Dato;
};

struct TModeloTexto {
  int Modelo;
  int Lineas;
  bool MonedaEuros;  // the words end in " EUROS" in a euro document
  int AnchoLetra;
  std::initializer_list<TPosicion> Posiciones;
};

const TModeloTexto kModelos[] = {
    {3, 17, true, 46,
     {{4, 12, dVencimiento}, {4, 44, dImporte}, {6, 3, dNombre}, {7, 10, dLetra1}, {8, 3, dLetra2},
      {9, 18, dComaFechaEmision}}},
    {5, 17, false, 46,
     {{4, 12, dVencimiento}, {4, 44, dImporte}, {6, 3, dNombre}, {7, 10, dLetra1}, {8, 3, dLetra2},
      {9, 18, dComaFechaEmision}}},
    {6, 18, true, 46,
     {{3, 12, dVencimiento}, {3, 44, dImporte}, {6, 3, dNombre}, {7, 10, dLetra1}, {8, 3, dLetra2},
      {9, 18, dComaFechaEmision}}},
    {10, 18, false, 46,
     {{4, 5, dDiaVencimiento}, {4, 9, dMesVencimiento}, {4, 21, dAnoVencimiento}, {4, 44, dImporte},
      {6, 2, dNombre}, {7, 4, dLetra1}, {8, 5, dLetra2}, {9, 37, dDiaEmision}, {9, 44, dMesEmision},
      {9, 54, dAnoEmision}}},
    {12, 18, true, 56,
     {{4, 4, dDiaVencimiento}, {4, 10, dMesVencimientoMay}, {4, 23, dAnoVencimiento}, {4, 41, dImporte},
      {6, 5, dBeneficiario}, {7, 6, dLetra1}, {8, 6, dLetra2}, {9, 9, dLugar30}, {9, 32, dDiaEmision},
      {9, 39, dMesEmision}, {9, 57, dAnoEmision}}},
    {14, 18, false, 46,
     {{4, 9, dDiaVencimiento}, {4, 15, dMesVencimiento}, {4, 31, dAnoVencimiento2}, {4, 44, dImporte},
      {6, 5, dNombre}, {7, 7, dLetra1}, {8, 4, dLetra2}, {9, 39, dDiaEmision}, {9, 45, dMesEmision},
      {9, 62, dAnoEmision2}}},
    {15, 18, false, 46,
     {{4, 10, dDiaVencimiento}, {4, 18, dMesVencimiento}, {4, 36, dAnoVencimiento}, {4, 49, dImporte},
      {6, 2, dNombre}, {7, 4, dLetra1}, {8, 5, dLetra2}, {9, 37, dDiaEmision}, {9, 44, dMesEmision},
      {9, 60, dAnoEmision}}},
};

const TModeloTexto* Modelo(int Numero) {
  for (const TModeloTexto& m : kModelos)
    if (m.Modelo == Numero) return &m;
  return nullptr;
}

// The third and fourth characters of a four-digit year.
QString DosDigitos(int Ano) { return QString::number(Ano).rightJustified(4, QLatin1Char('0')).mid(2, 2); }

QString Texto(TDato d, const TValoresDocumento& v, const QStringList& Letra) {
  const int ven = v.Vencimiento.Vencimiento;
  switch (d) {
    case dVencimiento:
      return FechaATexto(ven);
    case dImporte:
      return QLatin1Char('#') + v.ImporteTexto + QLatin1Char('#');
    case dNombre:
      return v.Parte.Nombre.toUpper();
    case dBeneficiario:
      return v.NombreCliente.isEmpty() ? v.Parte.Nombre : v.NombreCliente;
    case dLetra1:
      return Letra.value(0);
    case dLetra2:
      return Letra.value(1);
    case dComaFechaEmision:
      return QStringLiteral(", a ") + v.FechaEmisionLetra;
    case dDiaVencimiento:
      return QString::number(ven % 100);
    case dMesVencimiento:
      return NombreMes(ven / 100 % 100, false);
    case dMesVencimientoMay:
      return NombreMes(ven / 100 % 100, true);
    case dAnoVencimiento:
      return QString::number(ven / 10000);
    case dAnoVencimiento2:
      return DosDigitos(ven / 10000);
    case dDiaEmision:
      return QString::number(v.Dia);
    case dMesEmision:
      return NombreMes(v.Mes, false);
    case dAnoEmision:
      return QString::number(v.Ano);
    case dAnoEmision2:
      return DosDigitos(v.Ano);
    case dLugar30:
      return v.PoblacionEmpresa.left(30);
  }
  return QString();
}

}  // namespace

bool ModeloTextoDocumento(int Numero) { return Modelo(Numero) != nullptr; }

QStringList LineasDocumentoTexto(int Numero, const TValoresDocumento& v) {
  const TModeloTexto* m = Modelo(Numero);
  if (!m) return {};
  // A peseta document always names its currency; a euro one when the model
  // says so.
  const QStringList letra = v.ImporteLetra(m->AnchoLetra, v.Pesetas || m->MonedaEuros);
  QStringList lineas;
  for (int i = 0; i < m->Lineas; ++i) lineas << QString();
  for (const TPosicion& p : m->Posiciones) {
    QString& l = lineas[p.Linea - 1];
    if (l.size() < p.Columna) l.append(QString(p.Columna - l.size(), QLatin1Char(' ')));
    l.append(Texto(p.Dato, v, letra));
  }
  return lineas;
}

bool ImprimirDocumentoTexto(int Numero, const TValoresDocumento& Valores, int Impresora, QString& Error) {
  const QStringList lineas = LineasDocumentoTexto(Numero, Valores);
  if (lineas.isEmpty()) return true;
  try {
    AbrirImpresionTexto();
    for (const QString& l : lineas) {
      PonerTextoImpresion(0, l);
      EscribirLineaImpresion();
    }
    return EnviarImpresionTextoComprobado(Impresora, Error);
  } catch (const ErrorPrograma& e) {
    Error = e.Mensaje();
    return false;
  }
}
