/*
 * Turns a stored return of the Modelos 111, 123 and 130 into what its screen puts out: file names,
 * writer records, payment-code lines, drafts and e-mail subjects. TClaveRetenciones leads to
 * everything, as its model picks the file, the key columns and the names of the columns for
 * payment and date. The writer records are filled from a return already loaded by the caller,
 * while the draft readers fetch it themselves. Templates shared by both routes map the boxes of
 * the 111 and the 123; the 130 keeps one column table in each route, and the two must agree.
 */
#include "tax/data/withholding/SalidaRetenciones.h"

#include <cmath>

#include "accounting/Asientos.h"
#include "common/CodigosIdentificacion.h"
#include "common/FuncionesFechas.h"
#include "data/Condiciones.h"

namespace {

// Amounts are tested as whole cents, halves rounded away from zero, because a double that should
// be 0 may hold a small remainder: 0.004 and -0.004 both give 0.
qint64 Centimos(double x) { return std::llround(x * 100.0); }

double Real(const TFilaDatos& f, const QString& Columna) { return f.value(Columna).toDouble(); }
int Entero(const TFilaDatos& f, const QString& Columna) { return static_cast<int>(f.value(Columna).toLongLong()); }
// Trimming keeps padding out of the records and lets comparisons such as ADED with "*" work on
// padded values.
QString Texto(const TFilaDatos& f, const QString& Columna) { return f.value(Columna).toString().trimmed(); }

// The payment-mode and date-of-issue columns each file's screen binds.
QString ColumnaPago(int Modelo) { return Modelo == 130 ? QStringLiteral("PAG") : QStringLiteral("MODPAG"); }
QString ColumnaFecha(int Modelo) { return Modelo == 130 ? QStringLiteral("FEC") : QStringLiteral("FECEMI"); }

TCadenaFiltro Filtro(const TClaveRetenciones& k) {
  TCadenaFiltro f{Igual(QStringLiteral("ANO"), k.Ejercicio), Igual(QStringLiteral("PER"), k.Periodo),
                  Igual(QStringLiteral("TIPDEC"), k.TipoDeclaracion)};
  // The 130 keeps one return per partner, so without SOC the first row found could be another
  // partner's.
  if (k.Modelo == 130) f << Igual(QStringLiteral("SOC"), k.Socio);
  return f;
}

// The values follow the column order of Orden, and SOC joins both for the 130 alone. Filtro,
// ValoresClave and Orden describe the same key and have to change together.
QStringList ValoresClave(const TClaveRetenciones& k) {
  QStringList c{QString::number(k.Ejercicio), QString::number(k.Periodo), QString::number(k.TipoDeclaracion)};
  if (k.Modelo == 130) c << QString::number(k.Socio);
  return c;
}

QString Orden(int Modelo) { return Modelo == 130 ? QStringLiteral("ANO,PER,TIPDEC,SOC") : QStringLiteral("ANO,PER,TIPDEC"); }

TiposdeIngreso TipoIngreso(int FormaPago) {
  // Any mode other than 2 or 3, including 0 for a return with none stored, counts as cash.
  return FormaPago == 2 ? tiCuenta : FormaPago == 3 ? tiDomiciliacion : tiEfectivo;
}

// The base of the names: the company code, and for the 130 the partner's
// number glued to it.
QString Base(const QString& Empresa, const TClaveRetenciones& k) {
  return Empresa + (k.Modelo == 130 ? QString::number(k.Socio) : QString()) + QLatin1Char('_') +
         QString::number(k.Periodo) + QLatin1Char('_') + QString::number(k.Ejercicio);
}

// The key filled from the stored return: the complementary kind and the
// receipt number of the return it completes go to the file as they go to
// the draft.
template <typename R>
void Complementaria(const TDatosSalidaRetenciones& d, R& r) {
  // JUS is read for kind 2 only; for another kind the receipt stays empty even if the row holds
  // one.
  r.Complementaria = d.Clave.TipoDeclaracion == 2;
  r.Justificante = r.Complementaria ? Texto(d.Declaracion, QStringLiteral("JUS")) : QString();
}

// The stored 111's nine groups (recipients, amounts and withholdings in
// boxes 3g-2, 3g-1 and 3g), its total in box 28 and the amount to pay.
template <typename P, typename I>
void Grupos111(const TFilaDatos& f, P& Perceptores, I& Importes, I& Retenciones, double& Total, double& AIngresar) {
  // Group 1 takes CAS1, CAS2 and CAS3, group 2 takes CAS4 to CAS6, and group 9 ends at CAS27. The
  // index runs from 1, so the arrays passed in must accept 1 to 9.
  for (int g = 1; g <= 9; ++g) {
    Perceptores[g] = Entero(f, QStringLiteral("CAS%1").arg(3 * g - 2));
    Importes[g] = Real(f, QStringLiteral("CAS%1").arg(3 * g - 1));
    Retenciones[g] = Real(f, QStringLiteral("CAS%1").arg(3 * g));
  }
  Total = Real(f, QStringLiteral("CAS28"));
  AIngresar = Real(f, QStringLiteral("IMPING"));
}

// The stored 123's boxes 1 to 5, and box 6 in Casilla6.
template <typename R>
void Casillas123(const TFilaDatos& f, R& r, double R::*Casilla6) {
  r.Perceptores = Entero(f, QStringLiteral("CAS1"));
  r.Base = Real(f, QStringLiteral("CAS2"));
  r.Retencion = Real(f, QStringLiteral("CAS3"));
  r.Ingresos = Real(f, QStringLiteral("CAS4"));
  r.Regularizacion = Real(f, QStringLiteral("CAS5"));
  // The sixth box has a different name in each record, Suma in the writer's and TotalRetenciones
  // in the draft's, so the caller passes the member to fill.
  r.*Casilla6 = Real(f, QStringLiteral("CAS6"));
}

// The head of the drafts of the 111 and the 123: period, date, the
// company's tax id, name and town.
template <typename R>
void CabeceraBorrador(const TFilaDatos& f, bool Mensual, const TParametrosActual& p, R& r) {
  r.Periodo = Entero(f, QStringLiteral("PER"));
  r.Fecha = Entero(f, QStringLiteral("FECEMI"));
  r.Mensual = Mensual;
  r.NIF = p.CIF;
  r.Nombre = p.Nombre;
  r.Poblacion = p.Poblacion;
}

// The run, the agency file and the return's year and period.
void Proceso(const TDatosSalidaRetenciones& d, TDeclaranteAutoliquidacion& r) {
  r.TipodeProceso = d.Internet ? tpInternet : tpListado;
  // A paper form that writes no agency file leaves folder and name as the initialiser set them.
  if (d.Internet || d.ConFichero) {
    r.RutaInternet = d.Carpeta;
    r.NombreFichero = NombreFicheroRetenciones(d.Empresa, d.Clave);
  }
  r.Ejercicio = d.Clave.Ejercicio;
  r.Periodo = d.Clave.Periodo;
}

}  // namespace

// The tax id, the account and the place of issue are not set here; each caller adds those its
// record needs. RazonSocial receives the surnames, in line with the split that RegistroFichero130
// makes of the partner's name.
void DeclaranteParametros(const TParametrosActual& p, TDeclaranteAutoliquidacion& r) {
  r.Letras = p.LetrasEtiqueta;
  r.Administracion = p.CodigoAdministracion;
  r.RazonSocial = p.ApellidoFisicas;
  r.Nombre = p.NombreFisicas;
  r.TipoVia = p.TipodeVia;
  r.Domicilio = p.Domicilio;
  r.Numero = p.NumeroVia;
  r.Escalera = p.EscaleraVia;
  r.Piso = p.PisoVia;
  r.Puerta = p.PuertaVia;
  r.CodigoPostal = p.CodigoPostal;
  r.Poblacion = p.Poblacion;
  r.Provincia = p.Provincia;
  r.PersonaContacto = p.PersonaContacto;
  r.TelefonoContacto = p.Telefono;
}

// Any model other than 130 and 123 falls to the file of the 111.
int FicheroRetenciones(int Modelo) { return Modelo == 130 ? 198 : Modelo == 123 ? 406 : 199; }

QString NombreFicheroRetenciones(const QString& Empresa, const TClaveRetenciones& Clave) {
  return Base(Empresa, Clave) + QLatin1Char('.') + QString::number(Clave.Modelo);
}

QString NombreFicheroNRCRetenciones(const QString& Empresa, const TClaveRetenciones& Clave) {
  return QStringLiteral("NRC") + QString::number(Clave.Modelo) + QLatin1Char('_') + Base(Empresa, Clave) +
         QStringLiteral(".TXT");
}

bool LeerDeclaracionRetenciones(const TClaveRetenciones& Clave, TFilaDatos& Fila) {
  // The filter holds the whole key, so the first row is the return wanted. Fila is left untouched
  // when there is none.
  const QList<TFilaDatos> filas = LeerFilasFichero(FicheroRetenciones(Clave.Modelo), Orden(Clave.Modelo), 0, Filtro(Clave));
  if (filas.isEmpty()) return false;
  Fila = filas.first();
  return true;
}

bool LeerSocioRetenciones(int Socio, TFilaDatos& Fila) {
  const QList<TFilaDatos> filas = LeerFilasFichero(
      33, QStringLiteral("COD,NUM"), 0, TCadenaFiltro{Igual(QStringLiteral("COD"), 1), Igual(QStringLiteral("NUM"), Socio)});
  if (filas.isEmpty()) return false;
  Fila = filas.first();
  return true;
}

int FormaPagoRetenciones(const TDatosSalidaRetenciones& d) {
  // The column is PAG for the 130 and MODPAG for the others; reading it through here spares the
  // callers that difference.
  return Entero(d.Declaracion, ColumnaPago(d.Clave.Modelo));
}

double ImporteRetenciones(const TDatosSalidaRetenciones& d) { return Real(d.Declaracion, QStringLiteral("IMPING")); }

RegistroModelo110 RegistroFichero111(const TDatosSalidaRetenciones& d, const TParametrosActual& p) {
  const TFilaDatos& f = d.Declaracion;
  RegistroModelo110 r;
  // The initialiser has to run before any field is filled, as it sets the starting values of the
  // record. The same order holds in the other writers and in the drafts.
  InicializarModelo110(r);
  Proceso(d, r);
  r.TipodePeriodo = d.Mensual ? tpMensual : tpTrimestral;
  DeclaranteParametros(p, r);
  r.NIF = p.CIF;
  r.Telefono.clear();
  r.CCC = IBANaCCC(p.CCC.trimmed(), false);
  Grupos111(f, r.Perceptores, r.Percepciones, r.Retenciones, r.TotRetenciones, r.AIngresar);
  // The mark comes from the stored amount to pay, by the rule CalculoTotal applies on screen: zero
  // in cents.
  r.Negativa = Centimos(r.AIngresar) == 0;
  r.TipodeIngreso = TipoIngreso(FormaPagoRetenciones(d));
  r.Localidad = p.Poblacion;
  r.FechaEmision = Entero(f, QStringLiteral("FECEMI"));
  r.HojaAdicional = p.HojaAdicionalAEAT;
  Complementaria(d, r);
  return r;
}

RegistroModelo123 RegistroFichero123(const TDatosSalidaRetenciones& d, const TParametrosActual& p,
                                     const TEmpresaActual& e) {
  const TFilaDatos& f = d.Declaracion;
  RegistroModelo123 r;
  InicializarModelo123(r);
  Proceso(d, r);
  r.TipodePeriodo = d.Mensual ? tpMensual : tpTrimestral;
  r.NIF = p.CIF;
  // A 2014 return takes names, address and contact from the parameters. A 2015 one takes just the
  // two names, from the company record instead, and its address fields stay as initialised.
  if (d.Clave.Ejercicio < 2015) {
    DeclaranteParametros(p, r);
  } else {
    r.RazonSocial = e.ApellidosFisicas;
    r.Nombre = e.NombreFisicas;
  }
  // The record carries the same account in both forms, so both are derived from the one stored
  // value. The false asks for them without the grouping that CuentaFormateada uses for the drafts.
  r.CCC = IBANaCCC(p.CCC.trimmed(), false);
  r.IBAN = CCCaIBAN(p.CCC.trimmed(), false);
  Casillas123(f, r, &RegistroModelo123::Suma);
  r.AIngresar = Real(f, QStringLiteral("IMPING"));
  r.TipodeIngreso = TipoIngreso(FormaPagoRetenciones(d));
  r.FechaEmision = Entero(f, QStringLiteral("FECEMI"));
  r.HojaAdicional = p.HojaAdicionalAEAT;
  Complementaria(d, r);
  return r;
}

RegistroModelo130 RegistroFichero130(const TDatosSalidaRetenciones& d, const TParametrosActual& p) {
  const TFilaDatos& f = d.Declaracion;
  // The partner's row is not read here: the caller must have filled d.Socio, for instance through
  // LeerSocioRetenciones. Identity, address and account come from that row, while the tax
  // administration, the contact and the additional-sheet setting remain the company's.
  const TFilaDatos& s = d.Socio;
  RegistroModelo130 r;
  InicializarModelo130(r);
  Proceso(d, r);
  r.Letras = Texto(s, QStringLiteral("LET"));
  r.Administracion = p.CodigoAdministracion;
  r.NIF = Texto(s, QStringLiteral("NIF"));
  const QString nombre = Texto(s, QStringLiteral("NOMCOM"));
  // NOMCOM holds surnames and first name in one text, and the record wants them apart.
  r.RazonSocial = ExtraerApellidos(nombre);
  r.Nombre = ExtraerNombre(nombre);
  r.TipoVia = Texto(s, QStringLiteral("TIPVIA"));
  r.Domicilio = Texto(s, QStringLiteral("NOMVIA"));
  r.Numero = Texto(s, QStringLiteral("NUMVIA"));
  r.Escalera = Texto(s, QStringLiteral("ESCVIA"));
  r.Piso = Texto(s, QStringLiteral("PISVIA"));
  r.Puerta = Texto(s, QStringLiteral("PUEVIA"));
  r.CodigoPostal = Entero(s, QStringLiteral("POS"));
  r.Poblacion = Texto(s, QStringLiteral("POB"));
  r.Provincia = Texto(s, QStringLiteral("PRO"));
  r.Telefono = Texto(s, QStringLiteral("TEL"));
  r.CCC = IBANaCCC(Texto(s, QStringLiteral("CCC")), false);
  r.PersonaContacto = p.PersonaContacto;
  r.TelefonoContacto = p.Telefono;
  // One element more than the 19 boxes, so that c[n] is the nth value and c[0] stays unused.
  double c[20] = {};
  // Position and column number part ways after the fifteenth entry: DEDVIV is the 16th, which
  // moves CASI16 to 17, CAS17 to 18 and CAS18 to 19. The result is therefore c[19], though its
  // column is CAS18. LeerBorrador130 repeats this list, and a change in one is needed in the
  // other.
  const char* const columnas[] = {"CAS1",   "CAS2",   "CAS3",   "CAS4",   "CAS5",   "CAS6",  "CAS7",
                                  "CAS8",   "CAS9",   "CAS10",  "CAS11",  "CAS12",  "CASI13", "CASI14",
                                  "CASI15", "DEDVIV", "CASI16", "CAS17",  "CAS18"};
  for (int n = 1; n <= 19; ++n) c[n] = Real(f, QLatin1String(columnas[n - 1]));
  r.Ingresos = c[1];
  r.Gastos = c[2];
  r.Rendimiento = c[3];
  r.Veintepor100 = c[4];
  r.SumaPagos = c[5];
  r.Retenciones = c[6];
  r.Fraccionado = c[7];
  r.IngresosAgr = c[8];
  r.Dospor100Agr = c[9];
  r.RetencionesAgr = c[10];
  r.FraccionadoAgr = c[11];
  r.TotalFraccion = c[12];
  r.Deduccion400 = c[13];
  r.Diferencia1 = c[14];
  r.Negativos = c[15];
  r.Vivienda = c[16];
  r.Diferencia2 = c[17];
  r.ADeducir = c[18];
  r.Resultado = c[19];
  r.AIngresar = Real(f, QStringLiteral("IMPING"));
  // As the screen's negative mark: nothing to pay, or a negative last
  // quarter (earlier quarters carry it forward instead).
  const qint64 resultado = Centimos(c[19]);
  // A result of -120.00 is -12000 cents: in period 4 it sets the mark, in period 2 it does not. A
  // result of zero sets it in any period.
  r.Negativa = resultado == 0 || (resultado < 0 && d.Clave.Periodo == 4);
  r.MarcaDeducir = Texto(f, QStringLiteral("ADED")) == QLatin1String("*");
  r.Localidad = Texto(s, QStringLiteral("POB"));
  r.FechaEmision = Entero(f, QStringLiteral("FEC"));
  r.TipodeIngreso = TipoIngreso(FormaPagoRetenciones(d));
  r.HojaAdicional = p.HojaAdicionalAEAT;
  Complementaria(d, r);
  return r;
}

bool LlevaLineaNRCRetenciones(const TDatosSalidaRetenciones& d) {
  // Mode, code and amount all come from the stored return, so it must be saved with its N.R.C.
  // before this is asked.
  return PideLineaNRC(FormaPagoRetenciones(d), Texto(d.Declaracion, QStringLiteral("NRC")), ImporteRetenciones(d));
}

RegistroModeloNRC RegistroNRCRetenciones(const TDatosSalidaRetenciones& d, const TParametrosActual& p,
                                         const QString& NIF, const QString& Letras) {
  const TClaveRetenciones& k = d.Clave;
  // The 130 is sent as quarterly even if Mensual is set. The tax id and letters are parameters
  // because for the 130 they belong to the partner, and the date column also depends on the model.
  return SolicitudModeloNRC(d.Carpeta, NombreFicheroNRCRetenciones(d.Empresa, k), k.Modelo, k.Ejercicio, k.Periodo,
                            d.Mensual && k.Modelo != 130, NIF, Letras, p.CodigoAdministracion, ImporteRetenciones(d),
                            Entero(d.Declaracion, ColumnaFecha(k.Modelo)), Texto(d.Declaracion, QStringLiteral("NRC")));
}

void AnotarSalidaRetenciones(const TClaveRetenciones& Clave, bool Fichero, int Fecha) {
  TValoresAsiento v;
  // One output sets one date: a filing file gives FECFIC and a paper form FECLIS, so the two days
  // are tracked separately.
  v.Entero(Fichero ? "FECFIC" : "FECLIS", Fecha);
  v.Grabar(FicheroRetenciones(Clave.Modelo), ValoresClave(Clave));
}

namespace {

// The company's account in its four groups, for a charge or a debit.
QString CuentaFormateada(const QString& Cuenta) { return IBANaCCC(Cuenta.trimmed(), true); }

}  // namespace

bool LeerBorrador111(const TClaveRetenciones& Clave, bool Mensual, const TParametrosActual& p,
                     RegistroBorrador111& r) {
  TFilaDatos f;
  // The return is looked up before the record is initialised, so on false the caller's record is
  // unchanged.
  if (!LeerDeclaracionRetenciones(Clave, f)) return false;
  InicializarBorrador111(r);
  r.Ano = Clave.Ejercicio;
  CabeceraBorrador(f, Mensual, p, r);
  // The same mapping fills the writer's record, which keeps the draft's boxes equal to those of
  // the filed return.
  Grupos111(f, r.Perceptores, r.Bases, r.Retenciones, r.TotalRetenciones, r.AIngresar);
  // Modes 2 and 3 both involve the account, so either shows it; cash, or no mode stored, leaves
  // the account fields as initialised.
  if (Entero(f, ColumnaPago(111)) > 1) {
    r.AdeudoenCuenta = true;
    r.CCC = CuentaFormateada(p.CCC);
  }
  if (Clave.TipoDeclaracion == 2) {
    r.Complementaria = true;
    r.Justificante = Texto(f, QStringLiteral("JUS"));
  }
  return true;
}

bool LeerBorrador123(const TClaveRetenciones& Clave, bool Mensual, const TParametrosActual& p,
                     RegistroBorrador123& r) {
  TFilaDatos f;
  if (!LeerDeclaracionRetenciones(Clave, f)) return false;
  InicializarBorrador123(r);
  // The row's ANO equals the key's year, because the filter asked for it.
  r.Ano = Entero(f, QStringLiteral("ANO"));
  CabeceraBorrador(f, Mensual, p, r);
  Casillas123(f, r, &RegistroBorrador123::TotalRetenciones);
  const double importe = Real(f, QStringLiteral("IMPING"));
  // Unlike in the 111's draft, the amount and the account are filled only when there is something
  // to settle: with IMPING at 0 and direct debit chosen, no account is shown.
  if (Centimos(importe) != 0) {
    r.AIngresar = importe;
    if (Entero(f, ColumnaPago(123)) > 1) {
      r.AdeudoenCuenta = true;
      r.CCC = CuentaFormateada(p.CCC);
    }
  }
  if (Clave.TipoDeclaracion == 2) {
    r.Complementaria = true;
    r.Justificante = Texto(f, QStringLiteral("JUS"));
  }
  r.ModoImpresion = miPDF;
  return true;
}

bool LeerBorrador130(const TClaveRetenciones& Clave, RegistroBorrador130& r) {
  TFilaDatos f, s;
  if (!LeerDeclaracionRetenciones(Clave, f)) return false;
  // The result is not tested: a missing partner does not stop the draft, which is still made from
  // the return while s stays without data.
  LeerSocioRetenciones(Clave.Socio, s);
  InicializarBorrador130(r);
  r.Ano = Clave.Ejercicio;
  r.Periodo = Entero(f, QStringLiteral("PER"));
  r.Fecha = Entero(f, QStringLiteral("FEC"));
  r.NIF = Texto(s, QStringLiteral("NIF"));
  r.Nombre = Texto(s, QStringLiteral("NOMCOM"));
  const char* const columnas[] = {"CAS1",   "CAS2",   "CAS3",   "CAS4",   "CAS5",   "CAS6",  "CAS7",
                                  "CAS8",   "CAS9",   "CAS10",  "CAS11",  "CAS12",  "CASI13", "CASI14",
                                  "CASI15", "DEDVIV", "CASI16", "CAS17",  "CAS18"};
  // The 19 values go in by position, as in RegistroFichero130, so Casilla[16] holds DEDVIV and
  // Casilla[19] holds CAS18.
  for (int n = 1; n <= 19; ++n) r.Casilla[n] = Real(f, QLatin1String(columnas[n - 1]));
  r.AIngresar = Real(f, QStringLiteral("IMPING"));
  const qint64 resultado = Centimos(r.Casilla[19]);
  // The same rule as in RegistroFichero130, so draft and filed return carry the same mark.
  r.Negativa = resultado == 0 || (resultado < 0 && Clave.Periodo == 4);
  r.ADeducir = Texto(f, QStringLiteral("ADED")) == QLatin1String("*");
  if (Entero(f, ColumnaPago(130)) > 1) {
    r.AdeudoenCuenta = true;
    // The charge goes to the partner's own account, not the company's as in the other two drafts.
    r.CCC = CuentaFormateada(Texto(s, QStringLiteral("CCC")));
  }
  if (Entero(f, QStringLiteral("TIPDEC")) == 2) {
    r.Complementaria = true;
    r.Justificante = Texto(f, QStringLiteral("JUS"));
  }
  return true;
}

QString AsuntoBorradorRetenciones(int Modelo, int Periodo, int Ejercicio, bool Mensual) {
  // Each name ends in a space because the year is joined straight after it. Without a name there
  // is then no stray gap: a period outside the range gives "Modelo 111. 2015".
  static const char* const kTrimestres[] = {"Primer trimestre ", "Segundo trimestre ", "Tercer trimestre ",
                                            "Cuarto trimestre "};
  QString periodo;
  // The 130 is named by quarter even when Mensual is set: period 3 reads as the third quarter
  // there, and as March for a monthly 111.
  if (Mensual && Modelo != 130)
    periodo = Periodo >= 1 && Periodo <= 12 ? NombreMes(Periodo, false) + QLatin1Char(' ') : QString();
  else
    periodo = Periodo >= 1 && Periodo <= 4 ? QString::fromUtf8(kTrimestres[Periodo - 1]) : QString();
  return QStringLiteral("Modelo %1. ").arg(Modelo) + periodo + QString::number(Ejercicio);
}
