#include "accounting/ImportacionInmovilizado.h"

#include "accounting/Asientos.h"
#include "accounting/CopiaEntreEmpresas.h"
#include "accounting/EmpresaOrigen.h"
#include "accounting/VentanaProceso.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/LocalizarRegistros.h"
#include "data/SiguienteCodigo.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"

namespace {

const QString kCOD = QStringLiteral("COD");
const char* const kConceptoTraspaso = "Traspaso de elemento de inmovilizado";


// A posting refused, with its text.
struct TRechazo {
  QString Texto;
};

// The depreciation files of a card, with their second key column.
struct TFicheroFicha {
  int Numero;
  const char* Segunda;
};
constexpr TFicheroFicha kFicherosFicha[] = {{56, "CLA"}, {57, "EJE"}, {157, "ANO"}};

// The origin's card Origen and its depreciation records copied as card
// Destino of the open company: nothing of Destino left from before.
void CopiarFicha(qlonglong Origen, qlonglong Destino) {
  const TCopiaFichero ficha(8055, 55);
  const int cod = ficha.ColumnaObligada(kCOD);
  VaciarFichero(55, TCadenaFiltro{Igual(kCOD, Destino)});
  for (QVariantList f : ficha.Leer(TCadenaFiltro{Igual(kCOD, Origen)}, {kCOD})) {
    f[cod] = Destino;
    ficha.Insertar(f);
  }
  for (const TFicheroFicha& d : kFicherosFicha) {
    const TCopiaFichero copia(8000 + d.Numero, d.Numero);
    const int c = copia.ColumnaObligada(kCOD);
    VaciarFichero(d.Numero, TCadenaFiltro{Igual(kCOD, Destino)});
    for (QVariantList f : copia.Leer(TCadenaFiltro{Igual(kCOD, Origen)}, {kCOD, QLatin1String(d.Segunda)})) {
      f[c] = Destino;
      copia.Insertar(f);
    }
  }
}

// The open company's side of a transfer taken back after the origin's
// commit failed: the card copied as Destino with its depreciation records,
// and the entry posted, in one transaction.
void DeshacerDestino(const QString& Periodo, const QString& Serie, int Documento, qlonglong Destino) {
  TransaccionAsiento guarda(true);
  for (int f : {55, 56, 57, 157}) VaciarFichero(f, TCadenaFiltro{Igual(kCOD, Destino)});
  BorrarAsiento(true, Periodo, Serie, Documento, false);
  guarda.Confirmar();
}

// An entry of two lines on the database of Actual: Lineas gives the first
// line's number; each line (account, counterpart, debit, credit).
struct TLineaTraspaso {
  QString Cuenta;
  QString Contra;
  double Debe = 0.0;
  double Haber = 0.0;
};
int PosarAsiento(bool Actual, const QString& Periodo, const QString& Serie, int Fecha, int PrimeraLinea,
                 const QList<TLineaTraspaso>& Lineas) {
  RegistroMaestro m;
  InicializarRegistroMaestro(m);
  m.Periodo = Periodo;
  m.Serie = Serie;
  m.Documento = ObtenerNumeroDocumento(Actual, Periodo, Serie);
  m.NumeroPropuesto = true;
  m.Fecha = Fecha;
  m.Concepto = QString::fromUtf8(kConceptoTraspaso);
  m.Importe = 0.0;
  if (GrabarAsiento(Actual, m) != 0) throw TRechazo{m.TextoIncidencias};
  int linea = PrimeraLinea;
  for (const TLineaTraspaso& l : Lineas) {
    RegistroDetalle d = LineaAsiento(m, linea++, Fecha, l.Cuenta, l.Contra, m.Concepto, l.Debe, l.Haber);
    GrabarApunte(Actual, m, d);
  }
  return m.Documento;
}

// The header checks of a posting on the database of Actual, before
// anything of the transfer is written.
void ComprobarPosible(bool Actual, int Fecha, const QString& Periodo, const QString& Serie) {
  QString periodo = Periodo;
  QString texto;
  if (ComprobarCabeceraAsiento(Actual, Fecha, periodo, Serie, false, true, texto) != 0) throw TRechazo{texto};
}

QString Texto(const QVariant& v) { return ClaveCopia(v).trimmed(); }

}  // namespace

QList<int> FicherosOrigenTraspasoFicha() { return {4, 5, 6, 7, 12, 20, 25, 55, 56, 57, 157, 415}; }
QList<int> FicherosOrigenFichas() { return {12, 55, 56, 57, 157}; }

int SiguienteFichaInmovilizado() {
  QVariant v;
  SiguienteCodigo(55, QString(), v);
  return static_cast<int>(v.toLongLong());
}

QString TextoDocumentosTraspasoFicha(const QString& Ejercicio, const QString& SerieOrigen, int DocumentoOrigen,
                                     const QString& SerieDestino, int DocumentoDestino) {
  return QStringLiteral("Origen: ") + Ejercicio + QLatin1Char('.') + SerieOrigen + QLatin1Char('.') +
         QString::number(DocumentoOrigen) + QStringLiteral("  Destino ") + Ejercicio + QLatin1Char('.') +
         SerieDestino + QLatin1Char('.') + QString::number(DocumentoDestino);
}

TResultadoTraspasoFicha TraspasarFichaInmovilizado(const TEmpresaOrigen& Origen, const TPeticionTraspasoFicha& p) {
  TResultadoTraspasoFicha r;
  const auto lleno = [](const QString& t) { return !t.trimmed().isEmpty(); };
  // The destination number is checked with the rest: a card 0 is no card.
  if (!DatosCompletosProceso({lleno(Origen.Codigo()), p.CodigoOrigen != 0, p.Fecha != 0, lleno(p.Ejercicio),
                              lleno(p.SerieOrigen), lleno(p.SubcuentaOrigen), lleno(p.SerieDestino),
                              lleno(p.SubcuentaDestino), lleno(p.Inmovilizado), lleno(p.Amortizacion),
                              p.CodigoDestino > 0},
                             QStringLiteral("Faltan datos para comenzar traspaso")))
    return r;
  if (!ComprobarOrigenDistinto(Origen.Codigo()) || !Origen.ComprobarAbierta()) return r;
  if (!ConfirmarBorradoProceso(QStringLiteral("Confirme que desea traspasar la ficha de inmovilizado"), QString()))
    return r;
  const QString ejercicio = p.Ejercicio.trimmed();
  try {
    const TVentanaProceso ventana(QStringLiteral("Realizando proceso de traspaso"), false);
    const QList<QVariantList> ficha =
        LeerFilasCopia(8055, {QStringLiteral("AMOACU"), QStringLiteral("CUEIN2"), QStringLiteral("CUEAM2")},
                       TCadenaFiltro{Igual(kCOD, qlonglong(p.CodigoOrigen))}, {});
    if (ficha.isEmpty()) throw TRechazo{QStringLiteral("La ficha de inmovilizado no existe en la base de datos origen")};
    const double amortizada = RedondearImporte(ficha.first().value(0).toDouble());
    const QString inmovilizadoOrigen = Texto(ficha.first().value(1));
    const QString amortizacionOrigen = Texto(ficha.first().value(2));
    // Both entries must be possible before either side is touched.
    ComprobarPosible(false, p.Fecha, ejercicio, p.SerieOrigen.trimmed());
    ComprobarPosible(true, p.Fecha, ejercicio, p.SerieDestino.trimmed());
    r.CodigoDestino = p.CodigoDestino;
    if (LocalizarRegistro(55, qlonglong(r.CodigoDestino))) r.CodigoDestino = SiguienteFichaInmovilizado();

    TransaccionAsiento destino(true);
    TransaccionAsiento origen(false);
    CopiarFicha(p.CodigoOrigen, r.CodigoDestino);
    TValoresAsiento()
        .Texto("CUEIN2", p.Inmovilizado.trimmed())
        .Texto("CUEAM2", p.Amortizacion.trimmed())
        .Texto("CUEDO2", p.Dotacion.trimmed())
        .Grabar(55, {QString::number(r.CodigoDestino)});
    TValoresAsiento()
        .Entero("FECVEN", p.Fecha)
        .Texto("FACVEN", QStringLiteral("TRASPASO"))
        .Texto("NOAMO", QStringLiteral("*"))
        .Grabar(8055, {QString::number(p.CodigoOrigen)});
    r.DocumentoOrigen = PosarAsiento(false, ejercicio, p.SerieOrigen.trimmed(), p.Fecha, 1,
                                     {{amortizacionOrigen, inmovilizadoOrigen, amortizada, 0.0},
                                      {p.SubcuentaDestino.trimmed(), inmovilizadoOrigen, RedondearImporte(-amortizada), 0.0}});
    r.DocumentoDestino = PosarAsiento(true, ejercicio, p.SerieDestino.trimmed(), p.Fecha, 2,
                                      {{p.Amortizacion.trimmed(), p.Inmovilizado.trimmed(), 0.0, amortizada},
                                       {p.SubcuentaOrigen.trimmed(), p.Inmovilizado.trimmed(), 0.0,
                                        RedondearImporte(-amortizada)}});
    // The open company's side first; should the origin's commit then fail,
    // what was just committed here is taken back, so that the card stays in
    // the origin alone, as before.
    destino.Confirmar();
    try {
      origen.Confirmar();
    } catch (...) {
      DeshacerDestino(ejercicio, p.SerieDestino.trimmed(), r.DocumentoDestino, r.CodigoDestino);
      throw;
    }
    r.Hecho = true;
  } catch (const TRechazo& e) {
    r.TextoError = e.Texto;
  } catch (const ErrorPrograma& e) {
    r.TextoError = e.Mensaje();
  } catch (const EDatabaseError& e) {
    r.TextoError = e.Mensaje;
  }
  if (!r.Hecho) {
    MensajeAviso(r.TextoError);
    return r;
  }
  MensajeAviso(QStringLiteral("Se han generado los documentos siguientes"),
               TextoDocumentosTraspasoFicha(ejercicio, p.SerieOrigen.trimmed(), r.DocumentoOrigen,
                                            p.SerieDestino.trimmed(), r.DocumentoDestino));
  return r;
}

TResultadoFichas TraspasarFichasInmovilizado(const TEmpresaOrigen& Origen) {
  TResultadoFichas r;
  if (!DatosCompletosProceso({!Origen.Codigo().trimmed().isEmpty()})) return r;
  if (!ComprobarOrigenDistinto(Origen.Codigo()) || !Origen.ComprobarAbierta()) return r;
  if (!ConfirmarBorradoProceso(QStringLiteral("Confirme que desea eliminar todos los datos de inmovilizado"),
                               QStringLiteral("de la Base de Datos actual")))
    return r;
  EjecutarCopia(r, [&] {
    const TVentanaProceso ventana(QStringLiteral("Traspasando fichas de inmovilizado"), true);
    {
      TransaccionAsiento guarda(TFicheroTransaccion{55});
      for (int n : {55, 56, 57, 157}) VaciarFichero(n, TCadenaFiltro());
      guarda.Confirmar();
    }
    for (const QVariantList& f : LeerFilasCopia(8055, {kCOD, QStringLiteral("NOM")}, TCadenaFiltro(), {kCOD})) {
      const qlonglong cod = f.value(0).toLongLong();
      AvanzarCopia(QString::number(cod) + QLatin1Char('.') + Texto(f.value(1)));
      TransaccionAsiento guarda(TFicheroTransaccion{55});
      CopiarFicha(cod, cod);
      guarda.Confirmar();
      ++r.Copiadas;
    }
  });
  if (!r.TextoError.isEmpty()) MensajeAviso(r.TextoError);
  return r;
}
