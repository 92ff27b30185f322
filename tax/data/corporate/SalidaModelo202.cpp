/*
 * Turns a stored row of file 431 into two records, one for the agency file and one for the draft.
 * LeerDeclaracion202 fetches the row by year, instalment and declaration type; RegistroFichero202
 * takes a row already read, while LeerBorrador202 does that read itself. Both records go through
 * their initialiser first, so a field not assigned here keeps its initial value. Boxes are read
 * from columns CAS plus a number, marks from DATAD plus a number.
 */
#include "tax/data/corporate/SalidaModelo202.h"

#include <cmath>

#include "accounting/Asientos.h"
#include "common/CodigosIdentificacion.h"
#include "data/Condiciones.h"
#include "tax/data/corporate/CalculoModelo202.h"

namespace {

// An empty value converts to 0 here and in Entero, with no error raised.
double Real(const TFilaDatos& f, const QString& c) { return f.value(c).toDouble(); }
int Entero(const TFilaDatos& f, const QString& c) { return static_cast<int>(f.value(c).toLongLong()); }
QString Texto(const TFilaDatos& f, const QString& c) { return f.value(c).toString().trimmed(); }
bool Marca(const TFilaDatos& f, int n) { return Texto(f, QStringLiteral("DATAD%1").arg(n)) == QLatin1String("*"); }
double Caja(const TFilaDatos& f, int n) { return Real(f, QStringLiteral("CAS%1").arg(n)); }

TCadenaFiltro Clave(int Ejercicio, int Periodo, int TipoDeclaracion) {
  return TCadenaFiltro{Igual(QStringLiteral("ANO"), Ejercicio), Igual(QStringLiteral("PER"), Periodo),
                       Igual(QStringLiteral("TIPDEC"), TipoDeclaracion)};
}

}  // namespace

bool LeerDeclaracion202(int Ejercicio, int Periodo, int TipoDeclaracion, TFilaDatos& Fila) {
  const QList<TFilaDatos> filas =
      LeerFilasFichero(431, QStringLiteral("ANO,PER,TIPDEC"), 0, Clave(Ejercicio, Periodo, TipoDeclaracion));
  // Without a row Fila is left untouched, so the result has to be checked before Fila is used.
  if (filas.isEmpty()) return false;
  Fila = filas.first();
  return true;
}

RegistroModelo202 RegistroFichero202(const TFilaDatos& f, const TEmpresaActual& e, const TParametrosActual& p,
                                     const QString& Carpeta, const QString& CodigoEmpresa) {
  RegistroModelo202 r;
  InicializarModelo202(r);
  const int ano = Entero(f, QStringLiteral("ANO"));
  const int per = Entero(f, QStringLiteral("PER"));
  const bool complementaria = Entero(f, QStringLiteral("TIPDEC")) == 2;
  r.TipodeProceso = tpInternet;
  r.RutaInternet = Carpeta;
  r.NombreFichero = NombreFicheroModelo202(CodigoEmpresa, complementaria, ano, per);
  r.Ejercicio = ano;
  r.Periodo = per;
  r.NIF = e.NIF;
  r.RazonSocial = e.Nombre;
  r.CCC = CCCaIBAN(e.IBANHacienda.trimmed(), false);
  r.FechaInicio = Entero(f, QStringLiteral("FECINI"));
  r.CNAE = CNAEDeclaracion(e);
  r.Navieras = Marca(f, 0);
  r.Reducida = Marca(f, 1);
  r.Volumen = Marca(f, 2);
  // The first mark set wins: DATAD3 and DATAD4 together give 1, neither gives 0. CifraNegocios
  // follows the same pattern.
  r.Cooperativa = Marca(f, 3) ? 1 : Marca(f, 4) ? 2 : 0;
  r.TipoGravamen = GravamenFicheroModelo202(Entero(f, QStringLiteral("DATAD5")));
  r.CifraNegocios = Marca(f, 6) ? 1 : Marca(f, 7) ? 2 : Marca(f, 8) ? 3 : 0;
  r.Entidades = Marca(f, 9);
  // The index is the position in the file, not the box number: position i + 1 takes the box the
  // table names at i.
  for (int i = 0; i < 32; ++i) r.Casillas[i + 1] = Caja(f, kCasillasFicheroModelo202[i]);
  for (int i = 0; i < 4; ++i) r.Porcentajes[i + 1] = Caja(f, kPorcentajesFicheroModelo202[i]);
  // Boxes 3 and 34 are enough, since the amount to pay comes from one or the other.
  TCasillas202 c;
  c.Casilla[3] = Caja(f, 3);
  c.Casilla[34] = Caja(f, 34);
  r.AIngresar = AIngresarFicheroModelo202(c);
  // A payment mode other than 2, an empty one included, becomes tiCuenta.
  r.TipodeIngreso = Entero(f, QStringLiteral("MODPAG")) == 2 ? tiDomiciliacion : tiCuenta;
  r.Justificante = Texto(f, QStringLiteral("JUS"));
  r.FechaEmision = Entero(f, QStringLiteral("FECEMI"));
  r.PersonaContacto.clear();
  r.TelefonoContacto = e.Telefono;
  r.HojaAdicional = p.HojaAdicionalAEAT;
  return r;
}

bool LeerBorrador202(int Ejercicio, int Periodo, int TipoDeclaracion, const TEmpresaActual& e,
                     RegistroBorrador202& r) {
  TFilaDatos f;
  if (!LeerDeclaracion202(Ejercicio, Periodo, TipoDeclaracion, f)) return false;
  InicializarBorrador202(r);
  r.Ano = Entero(f, QStringLiteral("ANO"));
  r.Periodo = Entero(f, QStringLiteral("PER"));
  r.FechaEmision = Entero(f, QStringLiteral("FECEMI"));
  r.FechaInicio = Entero(f, QStringLiteral("FECINI"));
  r.NIF = e.NIF;
  r.Nombre = e.Nombre;
  r.CNAE = CNAEDeclaracion(e);
  // Here the index is the box number itself, unlike in the agency record. Boxes 35 and 41 are not
  // read.
  for (int n = 1; n <= 42; ++n)
    if (n != 35 && n != 41) r.Casillas[n] = Caja(f, n);
  // DATAD5 is absent because it holds the rate's number, not a mark. The marks are packed, so
  // DATAD6 lands in Marcas[5].
  static constexpr int kMarcas[9] = {0, 1, 2, 3, 4, 6, 7, 8, 9};
  for (int i = 0; i < 9; ++i) r.Marcas[i] = Texto(f, QStringLiteral("DATAD%1").arg(kMarcas[i]));
  r.Gravamen = GravamenBorradorModelo202(Entero(f, QStringLiteral("DATAD5")));
  r.Complementaria = TipoDeclaracion == 2;
  r.Justificante = Texto(f, QStringLiteral("JUS"));
  r.Negativa = Texto(f, QStringLiteral("NEG")) == QLatin1String("*");
  const double importe = Real(f, QStringLiteral("IMP"));
  // Compared in whole cents: 0.004 rounds to 0 and leaves the amount and payment fields as
  // initialised. With a mode other than 1 or 2 just the amount is set.
  if (std::llround(importe * 100.0) != 0) {
    r.AIngresar = importe;
    const int modo = Entero(f, QStringLiteral("MODPAG"));
    if (modo == 1) {
      r.AdeudoenCuenta = true;
      r.NRC = Texto(f, QStringLiteral("NRC"));
      r.CCC = CCCaIBAN(e.IBANHacienda.trimmed(), true);
    } else if (modo == 2) {
      r.Domiciliacion = true;
      r.CCC = CCCaIBAN(e.IBANHacienda.trimmed(), true);
    }
  }
  return true;
}

void AnotarGrabacion202(int Ejercicio, int Periodo, int TipoDeclaracion, int Fecha) {
  TValoresAsiento v;
  v.Entero("FECGRA", Fecha);
  // The key values follow the order ANO, PER, TIPDEC, the same as in the read.
  v.Grabar(431, {QString::number(Ejercicio), QString::number(Periodo), QString::number(TipoDeclaracion)});
}

QString AsuntoBorrador202(int Periodo, int Ejercicio, bool Complementaria) {
  return QStringLiteral("Modelo 202 ") + QString::number(Periodo) + QStringLiteral("/P. Ejercicio ") +
         QString::number(Ejercicio) + (Complementaria ? QStringLiteral(" (Complementaria)") : QString());
}
