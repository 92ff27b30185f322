/*
 * Gathers the stored returns of one model and period across the client companies, then turns the
 * chosen ones into a batch text file and, for document kind 1, a parallel file of payment-code
 * lines. LeerDeclaracionesLote walks the companies and keeps the returns that DeclaracionEnLote
 * accepts; GenerarFicherosLote takes such lines back, reads each return again and runs the model's
 * writer in line mode. Both find the model through the kModelos table, from a list position to a
 * file number and payment column. OrdenLote gives the company and partner order that the grouping
 * of lines by company depends on. Text is collected in memory during the walk and written once at
 * the end, while a line that fails leaves a reason in the result.
 */
#include "tax/data/batch/DeclaracionesLote.h"

#include <QDir>
#include <algorithm>
#include <cmath>

#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/CodigosIdentificacion.h"
#include "common/Errores.h"
#include "common/FicheroAgencia.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "tax/data/vat/FicheroLiquidacion303.h"
#include "tax/data/withholding/Modelo110.h"
#include "tax/data/withholding/Modelo115.h"
#include "tax/data/withholding/Modelo123.h"
#include "tax/data/withholding/Modelo130.h"
#include "tax/data/vat/Modelo303.h"
#include "tax/data/batch/ModeloNRC.h"
#include "tax/data/withholding/SalidaRetenciones.h"

namespace {

// Where each model is stored and the column of its payment mode.
struct TModeloLote {
  int Modelo;
  int Fichero;
  const char* ColumnaPago;
};
// The order is the order of the model list: ModeloLote indexes it by position, so position 3 is
// model 123. A new row also needs the limit there raised and a case in GenerarFicherosLote, whose
// default branch handles the 303.
constexpr TModeloLote kModelos[] = {
    {111, 199, "MODPAG"}, {115, 162, "MODPAG"}, {123, 406, "MODPAG"}, {130, 198, "PAG"}, {303, 409, "MODPAG"}};

// Returns nullptr for a number not in the table, 0 included, which is how the callers recognise a
// list position out of range.
const TModeloLote* Modelo(int Numero) {
  for (const TModeloLote& m : kModelos)
    if (m.Modelo == Numero) return &m;
  return nullptr;
}

QString Texto(const TFilaDatos& f, const char* c) { return f.value(QLatin1String(c)).toString().trimmed(); }
int Entero(const TFilaDatos& f, const char* c) { return f.value(QLatin1String(c)).toInt(); }
double Real(const TFilaDatos& f, const char* c) { return f.value(QLatin1String(c)).toDouble(); }

// The stored return of the key in the attached company, or an empty row.
TFilaDatos Declaracion(TEmpresaAdjunta& Empresa, const TModeloLote& m, int Ano, int Periodo, int Socio) {
  AbrirFicheroEmpresa(Empresa, m.Fichero);
  TCadenaFiltro f{Igual(QStringLiteral("ANO"), Ano), Igual(QStringLiteral("PER"), Periodo)};
  // The 303 is looked up by year and period alone; the other models also need declaration type 1,
  // the same type GenerarFicherosLote puts in the key of the withholding records.
  if (m.Modelo != 303) f << Igual(QStringLiteral("TIPDEC"), 1);
  // A 130 is stored per partner, so without this condition the first partner's return would be
  // taken for all of them.
  if (m.Modelo == 130) f << Igual(QStringLiteral("SOC"), Socio);
  const QList<TFilaDatos> filas = LeerFilasFichero(Empresa.Fichero(m.Fichero), QString(), 0, f);
  return filas.isEmpty() ? TFilaDatos() : filas.first();
}

// The attached company's parameter record n (file 12), or an empty row.
TFilaDatos RegistroParametros(TEmpresaAdjunta& Empresa, int n) {
  AbrirFicheroEmpresa(Empresa, 12);
  const QList<TFilaDatos> filas =
      LeerFilasFichero(Empresa.Fichero(12), QString(), 0, TCadenaFiltro{Igual(QStringLiteral("COD"), n)});
  return filas.isEmpty() ? TFilaDatos() : filas.first();
}

// The partner's row of file 33 under COD 1, or an empty row when the number is not there.
TFilaDatos Socio(TEmpresaAdjunta& Empresa, int Numero) {
  AbrirFicheroEmpresa(Empresa, 33);
  const QList<TFilaDatos> filas = LeerFilasFichero(
      Empresa.Fichero(33), QString(), 0,
      TCadenaFiltro{Igual(QStringLiteral("COD"), 1), Igual(QStringLiteral("NUM"), Numero)});
  return filas.isEmpty() ? TFilaDatos() : filas.first();
}

// Company code first, partner second: EMP1 partner 3 comes before EMP2 partner 0. The sorts that
// use it are stable, so lines with equal keys keep the order they came in.
bool OrdenLote(const TLineaLote& x, const TLineaLote& y) {
  return x.Empresa != y.Empresa ? x.Empresa < y.Empresa : x.Socio < y.Socio;
}

QString EmpresaSocio(const TLineaLote& l) {
  return l.Socio == 0 ? l.Empresa : l.Empresa + QStringLiteral(". ") + QString::number(l.Socio);
}

// Modes 2 and 3 are the ones DeclaracionEnLote tests for kinds 1 and 2; any other value, 0
// included, becomes tiEfectivo.
TiposdeIngreso Ingreso(int Modo) { return Modo == 2 ? tiCuenta : Modo == 3 ? tiDomiciliacion : tiEfectivo; }

// The parameters the single-company fills read, as the attached company has them.
TParametrosActual ParametrosEmpresa(const TFilaDatos& e, const QString& Letras) {
  TParametrosActual p;
  p.CIF = Texto(e, "CIFEMP");
  p.ApellidoFisicas = Texto(e, "NOMEMP");
  // An empty FISEMP is replaced by a full stop, so the fills that take these parameters do not
  // receive an empty NombreFisicas.
  p.NombreFisicas = Texto(e, "FISEMP").isEmpty() ? QStringLiteral(".") : Texto(e, "FISEMP");
  p.TipodeVia = Texto(e, "VIAEMP");
  p.Domicilio = Texto(e, "DOMEMP");
  p.NumeroVia = Texto(e, "NUMEMP");
  p.EscaleraVia = Texto(e, "ESCEMP");
  p.PisoVia = Texto(e, "PISEMP");
  p.PuertaVia = Texto(e, "PUEEMP");
  p.CodigoPostal = Entero(e, "POSEMP");
  p.Poblacion = Texto(e, "POBEMP");
  p.Provincia = Texto(e, "PROEMP");
  p.CCC = Texto(e, "CCC");
  p.PersonaContacto = Texto(e, "PERCON");
  p.Telefono = Texto(e, "TELEMP");
  p.LetrasEtiqueta = Letras;
  p.CodigoAdministracion = Entero(e, "CODADM");
  return p;
}

// The company block the withholding records share, from parameter record 1:
// the declarant as the single-company fills have it, with the tax id, no
// telephone of its own and the account as a CCC.
void EmpresaRegistro(TDeclaranteAutoliquidacion& r, const TFilaDatos& e, const QString& Letras) {
  // This general fill has to come first: the three assignments below replace the tax id, telephone
  // and account it may have set.
  DeclaranteParametros(ParametrosEmpresa(e, Letras), r);
  r.NIF = Texto(e, "CIFEMP");
  r.Telefono.clear();
  r.CCC = IBANaCCC(Texto(e, "CCC"), false);
}

// Called after a record is filled and before its writer runs, so that nothing in the fill can put
// back another process type or a file name. A template because each model has its own record type.
template <class R>
void ModoLinea(R& r) {
  r.TipodeProceso = tpLinea;
  r.RutaInternet.clear();
  r.NombreFichero.clear();
}

// What the writer gave for a line: its text, or the reason it has none.
struct TLineaConstruida {
  // An empty Linea is what marks a failure; GenerarFicherosLote tests it and only then uses
  // Motivo.
  QString Linea;
  QString Motivo;
};
template <class R>
TLineaConstruida Resultado(const R& r) {
  // A reported error wins even if the writer also left some text in LineaModelo, so a line with
  // errors does not reach the file.
  if (r.NumeroErrores > 0) return {QString(), r.Errores[1]};
  if (r.LineaModelo.isEmpty()) return {QString(), QStringLiteral("No se ha podido construir la línea del modelo")};
  return {r.LineaModelo, QString()};
}

}  // namespace

// Positions count from 1 and the array from 0. Position 5 gives kModelos[4], the 303; 0 or 6 gives
// 0, for which Modelo finds no row.
int ModeloLote(int Posicion) { return Posicion >= 1 && Posicion <= 5 ? kModelos[Posicion - 1].Modelo : 0; }

bool DeclaracionEnLote(int Modelo, int Tipo, double Importe, int Modo, const QString& NRC, double Devolucion) {
  // Amounts are compared in whole cents, so a remainder in the double does not count as money:
  // 0.004 becomes 0 and is nothing to pay, 0.01 becomes 1 and is an amount to pay.
  const qint64 i = llround(Importe * 100);
  switch (Tipo) {
    case 1: return i > 0 && Modo == 2 && !NRC.trimmed().isEmpty();
    case 2: return i > 0 && Modo == 3;
    case 3:
      // For the 303 a refund above zero is enough, whatever Importe holds. Without a refund the
      // amount must be exactly zero: 0 and 0 joins, while -50 with no refund stays out, although
      // the other models would accept that -50.
      if (Modelo == 303) return llround(Devolucion * 100) > 0 || (i == 0 && llround(Devolucion * 100) == 0);
      return i <= 0;
    default: return false;
  }
}

QList<TLineaLote> LeerDeclaracionesLote(TAplicacion& Aplicacion, int Ano, int Periodo, int ModeloPosicion, int Tipo,
                                        QList<TOmision>& Omisiones) {
  QList<TLineaLote> lineas;
  const TPeriodoSelector periodo = PeriodoSelector(Periodo);
  const TModeloLote* m = Modelo(ModeloLote(ModeloPosicion));
  // An invalid period, a position outside the model list or year 0 gives an empty list before any
  // company is attached.
  if (!periodo.Valido || !m || Ano == 0) return lineas;
  const auto proceso = [&](const TEmpresaRegistro& e, TEmpresaAdjunta& adjunta) {
    const TParametrosEmpresaCliente p = LeerParametrosEmpresaCliente(adjunta);
    if (!EmpresaPresentaFichero(p, periodo, true)) return;
    // The company's lines are held here and joined to the result only after all its returns are
    // read, so an exception half way through leaves none of them in lineas.
    QList<TLineaLote> suyas;
    // The caller passes a line with the identity fields filled; this adds amount and payment code
    // if the return exists and belongs to the document kind.
    auto tomar = [&](const TFilaDatos& d, TLineaLote l) {
      if (d.isEmpty()) return;
      const double importe = Real(d, "IMPING");
      const double devolucion = m->Modelo == 303 ? Real(d, "DEV") : 0.0;
      if (!DeclaracionEnLote(m->Modelo, Tipo, importe, Entero(d, m->ColumnaPago), Texto(d, "NRC"), devolucion))
        return;
      // A refund is shown negative: DEV 150.25 gives -150.25. In every other case the line carries
      // IMPING as stored.
      l.Importe = m->Modelo == 303 && Tipo == 3 ? RedondearImporte(-devolucion) : importe;
      l.NRC = Texto(d, "NRC");
      suyas << l;
    };
    // Each partner has a return of its own, with its own tax id, account and letters; only the
    // administration code still comes from the company.
    if (m->Modelo == 130) {
      for (const TSocioCliente& s : LeerSociosEmpresa(adjunta))
        tomar(Declaracion(adjunta, *m, Ano, periodo.Periodo, s.Numero),
              TLineaLote{e.Codigo, s.Numero, s.NIF, s.Nombre, 0, QString(), CuentaBancariaCliente(s.CCC),
                         p.CodigoAdministracion, s.Letras});
    } else {
      tomar(Declaracion(adjunta, *m, Ano, periodo.Periodo, 0),
            TLineaLote{e.Codigo, 0, p.CIF, e.Nombre, 0, QString(), CuentaBancariaCliente(p.CCC),
                       p.CodigoAdministracion, p.Letras});
    }
    lineas += suyas;
  };
  RecorrerEmpresas(Aplicacion, {12}, proceso, Omisiones);
  std::stable_sort(lineas.begin(), lineas.end(), OrdenLote);
  return lineas;
}

QStringList ComprobarNRCLote(QList<TLineaLote> Lineas, int Tipo) {
  if (Tipo != 1) return {};
  // The list is a copy, so sorting does not disturb the caller's; it makes the line reported the
  // first in company order, whatever order the lines arrived in.
  std::stable_sort(Lineas.begin(), Lineas.end(), OrdenLote);
  for (const TLineaLote& l : Lineas)
    if (l.NRC.trimmed().isEmpty()) return {QStringLiteral("Falta N.R.C. en la línea"), EmpresaSocio(l)};
  return {};
}

QString NombreFicheroLote(int Modelo, int Periodo, int Ano) {
  return QStringLiteral("P%1_%2.%3").arg(Periodo).arg(Ano).arg(Modelo);
}

QString NombreFicheroNRCLote(int Modelo, int Periodo, int Ano) {
  return QStringLiteral("P%1_%2_%3.NRC").arg(Periodo).arg(Ano).arg(Modelo);
}

TResultadoLote GenerarFicherosLote(TAplicacion& Aplicacion, const TDatosLote& Datos, QList<TLineaLote> Lineas) {
  TResultadoLote r;
  const TPeriodoSelector periodo = PeriodoSelector(Datos.Periodo);
  const TModeloLote* m = Modelo(ModeloLote(Datos.Modelo));
  // The result goes back with both file names empty and no omissions, and nothing is written.
  if (!periodo.Valido || !m) return r;
  std::stable_sort(Lineas.begin(), Lineas.end(), OrdenLote);
  // The line mode of 115 and 123 knows the designs up to 2014 only.
  if ((m->Modelo == 115 || m->Modelo == 123) && Datos.Ano >= 2015) {
    for (const TLineaLote& l : Lineas)
      r.Omitidas.append({EmpresaSocio(l), EmpresaSocio(l) + QStringLiteral(": El programa no permite generar modelos "
                                                                         "de ese ejercicio")});
    return r;
  }
  const TiposdePeriodo tipoPeriodo = periodo.Mensual ? tpMensual : tpTrimestral;
  QStringList declaraciones, nrc;
  // The companies in code order, each attached once for all its lines.
  QList<TEmpresaRegistro> empresas;
  // Comparing with the last code is enough only because Lineas has just been sorted. EMP1 partner
  // 1, EMP1 partner 2 and EMP2 give two entries, EMP1 and EMP2.
  for (const TLineaLote& l : Lineas)
    if (empresas.isEmpty() || empresas.last().Codigo != l.Empresa) empresas.append({l.Empresa, QString()});
  QList<TOmision> noAdjuntas;
  // Codes of the companies the walk managed to open; after the walk, lines whose company is not
  // here are reported as unread.
  QStringList tratadas;
  const auto proceso = [&](const TEmpresaRegistro& e, TEmpresaAdjunta& adjunta) {
    tratadas << e.Codigo;
    const TFilaDatos r1 = RegistroParametros(adjunta, 1);
    const QString letras = Texto(RegistroParametros(adjunta, 30), "SOPIV1");
    const bool devMensual = Texto(RegistroParametros(adjunta, 13), "SOPIV3") == QLatin1String("*");
    const int tipoEmpresa = Entero(RegistroParametros(adjunta, 2), "MODREC");
    for (const TLineaLote& l : Lineas) {
      if (l.Empresa != e.Codigo) continue;
      auto omitir = [&](const QString& Motivo) {
        r.Omitidas.append({EmpresaSocio(l), EmpresaSocio(l) + QStringLiteral(": ") + Motivo});
      };
      // The try block is inside the loop over lines, so an ErrorPrograma costs only the line being
      // built and the company's next line is still tried.
      try {
        // The return is read again from the company, so the figures written are those stored now
        // and not the amount kept in the work line.
        const TFilaDatos d = Declaracion(adjunta, *m, Datos.Ano, periodo.Periodo, l.Socio);
        if (d.isEmpty()) {
          omitir(QStringLiteral("No existe la declaración del periodo"));
          continue;
        }
        TLineaConstruida hecha;
        // Filled with the company's data for every kind, though used only for kind 1. The cases
        // below replace what differs: the amount for 115; the tax id, letters and date for 130.
        RegistroModeloNRC n;
        InicializarModeloNRC(n);
        n.NIF = Texto(r1, "CIFEMP");
        n.Letras = letras;
        n.Importe = Real(d, "IMPING");
        n.Fecha = Entero(d, "FECEMI");
        TDatosSalidaRetenciones s;
        s.Clave = TClaveRetenciones{m->Modelo, Datos.Ano, periodo.Periodo, 1, l.Socio};
        s.Mensual = periodo.Mensual;
        s.Empresa = l.Empresa;
        s.Declaracion = d;
        const TParametrosActual p = ParametrosEmpresa(r1, letras);
        switch (m->Modelo) {
          case 111: {
            RegistroModelo110 x = RegistroFichero111(s, p);
            ModoLinea(x);
            GenerarModelo110(x);
            hecha = Resultado(x);
            break;
          }
          case 115: {
            RegistroModelo115 x;
            InicializarModelo115(x);
            ModoLinea(x);
            x.Ejercicio = Datos.Ano;
            x.Periodo = periodo.Periodo;
            x.TipodePeriodo = tipoPeriodo;
            EmpresaRegistro(x, r1, letras);
            x.Perceptores = Entero(d, "CAS1");
            x.Base = Real(d, "CAS2");
            x.Retencion = Real(d, "CAS3");
            x.ADeducir = Real(d, "CAS4");
            x.AIngresar = Real(d, "CAS5");
            x.TipodeIngreso = Ingreso(Entero(d, "MODPAG"));
            x.FechaEmision = Entero(d, "FECEMI");
            GenerarModelo115(x);
            hecha = Resultado(x);
            // The same box that fills AIngresar above, so the payment-code line and the
            // declaration line carry one amount.
            n.Importe = Real(d, "CAS5");
            break;
          }
          case 123: {
            TEmpresaActual ea;
            ea.ApellidosFisicas = p.ApellidoFisicas;
            ea.NombreFisicas = p.NombreFisicas;
            RegistroModelo123 x = RegistroFichero123(s, p, ea);
            ModoLinea(x);
            GenerarModelo123(x);
            hecha = Resultado(x);
            break;
          }
          case 130: {
            // Only this model needs the partner's own row, and it must be in place before
            // RegistroFichero130 reads s.
            s.Socio = Socio(adjunta, l.Socio);
            RegistroModelo130 x = RegistroFichero130(s, p);
            ModoLinea(x);
            GenerarModelo130(x);
            hecha = Resultado(x);
            // The partner is the one who declares here, so its tax id and letters replace the
            // company's; the date is in column FEC, not FECEMI.
            n.NIF = l.NIF;
            n.Letras = l.Letras;
            n.Fecha = Entero(d, "FEC");
            break;
          }
          // Reached only by the 303, the one model of kModelos without a case above.
          default: {
            TDatosFicheroLiquidacion303 v;
            v.DevMensual = devMensual;
            v.Ejercicio = Datos.Ano;
            v.Periodo = periodo.Periodo;
            v.Mensual = periodo.Mensual;
            v.CIF = Texto(r1, "CIFEMP");
            v.NombreEmpresa = Texto(r1, "NOMEMP");
            v.TipoEmpresa = tipoEmpresa;
            v.Poblacion = Texto(r1, "POBEMP");
            v.Cuenta = Texto(r1, "CCC");
            // Box numbers match column names, CAS1 to CAS48, and Casilla is indexed from 1 in the
            // same way.
            for (int c = 1; c <= 48; ++c) v.Casillas.Casilla[c] = d.value(QStringLiteral("CAS%1").arg(c)).toDouble();
            v.Casillas.ImporteIngresar = Real(d, "IMPING");
            v.Casillas.ACompensar = Real(d, "IMPCOM");
            v.Casillas.ADevolver = Real(d, "DEV");
            v.Casillas.SinActividad = Texto(d, "SINACT") == QLatin1String("*");
            v.FechaEmision = Entero(d, "FECEMI");
            v.ModoPago = Entero(d, "MODPAG");
            v.Letras = letras;
            v.Administracion = Entero(r1, "CODADM");
            v.NRC = Texto(d, "NRC");
            RegistroModelo303 x = RellenarModelo303(v);
            ModoLinea(x);
            GenerarModelo303(x);
            hecha = Resultado(x);
            break;
          }
        }
        if (hecha.Linea.isEmpty()) {
          omitir(hecha.Motivo);
          continue;
        }
        QString lineaNRC;
        // Built before the declaration line is added to its list: if the payment-code line fails,
        // the whole work line is omitted and the two files keep the same lines in the same order.
        if (Datos.Tipo == 1) {
          n.TipodeProceso = tpLinea;
          n.Modelo = m->Modelo;
          n.Ejercicio = Datos.Ano;
          n.Periodo = periodo.Periodo;
          // For the 130 the period type stays as InicializarModeloNRC left it.
          if (m->Modelo != 130) n.TipodePeriodo = tipoPeriodo;
          n.Administracion = Entero(r1, "CODADM");
          // The code comes from the work line, while the amount and date come from the return just
          // read.
          n.NRC = l.NRC;
          GenerarLineaNRC(n);
          if (n.LineaModelo.isEmpty()) {
            omitir(QStringLiteral("No se ha podido construir la línea del N.R.C."));
            continue;
          }
          lineaNRC = n.LineaModelo;
        }
        declaraciones << hecha.Linea;
        if (!lineaNRC.isEmpty()) nrc << lineaNRC;
        ++r.Escritas;
      } catch (const ErrorPrograma& x) {
        omitir(x.Mensaje());
      }
    }
  };
  // The walk's own omissions stay in noAdjuntas and are not passed on: they are per company, while
  // the result needs one entry per line, which the loop below makes from tratadas.
  RecorrerEmpresas(Aplicacion, empresas, {12}, proceso, noAdjuntas);
  // The lines of a company that could not be attached.
  for (const TLineaLote& l : Lineas)
    if (!tratadas.contains(l.Empresa))
      r.Omitidas.append({EmpresaSocio(l), TextoContabilidadNoLeida(l.Empresa)});
  const QString lote = NombreFicheroLote(m->Modelo, periodo.Periodo, Datos.Ano);
  if (!EscribirFicheroAgencia(Datos.Carpeta, lote, declaraciones, TCodigoPagina::Iso88591, false))
    throw ErrorFichero(QStringLiteral("No se ha podido grabar el fichero ") + lote);
  r.Fichero = QDir(Datos.Carpeta).filePath(lote);
  if (Datos.Tipo == 1) {
    const QString ficheroNRC = NombreFicheroNRCLote(m->Modelo, periodo.Periodo, Datos.Ano);
    // The batch file has already been written at this point, so a failure here throws but leaves
    // that file in the folder.
    if (!EscribirFicheroAgencia(Datos.Carpeta, ficheroNRC, nrc, TCodigoPagina::Iso88591, false))
      throw ErrorFichero(QStringLiteral("No se ha podido grabar el fichero ") + ficheroNRC);
    r.FicheroNRC = QDir(Datos.Carpeta).filePath(ficheroNRC);
  }
  return r;
}

// The list always has two entries; the second is an empty string when no payment-code file was
// written.
QStringList MensajeFicherosLote(const TResultadoLote& r) {
  return {QStringLiteral("Se ha generado con éxito el fichero de declaraciones ") + r.Fichero,
          r.FicheroNRC.isEmpty() ? QString() : QStringLiteral("y el fichero de NRC ") + r.FicheroNRC};
}
