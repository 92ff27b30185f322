/*
 * Produces the notes and the certification as part files of the accounts, either by filling and
 * printing report pages or by converting a word processor document. Each step first calls
 * IniciarPasoCuentas and returns true at once if that does. The Rellenar functions only select the
 * report and set its items, so the screens can share them; the Generar steps supply the period's
 * data and then hand the pages to ImprimirPaginasCuentas. The Convertir steps report a failure
 * through E.ErrorPDF, not through their return value.
 */
#include "filing/data/DocumentosCuentas.h"

#include "app/DocumentosWord.h"
#include "app/InformesRave.h"
#include "common/Mensajes.h"
#include "data/Importes.h"
#include "filing/data/ProcesosDocumentos.h"

namespace {

bool Convertir(TEmisionCuentas& E, bool Memoria) {
  if (IniciarPasoCuentas(Memoria ? QStringLiteral("Generando documento de memoria")
                                 : QStringLiteral("Generando documento de certificación")))
    return true;
  // The document the screens write, found as the issue screen finds it.
  const QString origen = DocumentoPersonalizado(Memoria, E.Periodo, E.AnoInicio);
  const QString destino = FicheroParteCuentas(E, Memoria ? QStringLiteral("LIBROC61") : QStringLiteral("LIBROC99"));
  // The conversion is tried only when there is both a source document and an output folder; a
  // missing one counts as a failure, as does a nonzero result. On success ErrorPDF is not touched,
  // so a mark set earlier survives.
  if (origen.isEmpty() || E.RutaPDF.isEmpty() || ConvertirWordPDF(origen, destino) != 0) E.ErrorPDF = Memoria ? 1 : 2;
  return false;
}

void Memo(const QString& Nombre, const QString& Texto) { ProcesarInformeRave(11, Nombre, Texto); }
void Etiqueta(const QString& Nombre, const QString& Texto) { ProcesarInformeRave(1, Nombre, Texto); }
// A zero sends nothing to the report, so the item stays as the call with code 7 left it.
void ImporteNoCero(const char* Nombre, double Valor) {
  if (Valor != 0) Etiqueta(QLatin1String(Nombre), ImporteATexto(true, Valor));
}

}  // namespace

QString RellenarCertificacion(const TDatosDocumentoCuentas& D, const QString& RutaRave, int Ano, int Presentacion,
                              int Paginas, int FechaFin, bool FondoComercio) {
  const QMap<QString, QString> t = TextosCertificacion(D, Ano, Presentacion, Paginas, FechaFin);
  const bool perdidas = D.Situacion[0] < 0;
  const QString informe = perdidas ? QStringLiteral("CertificacionP") : QStringLiteral("CertificacionB");
  SeleccionarInformeRave(RutaRave + QLatin1Char(',') + informe, QStringLiteral("Pagina1"));
  ProcesarInformeRave(7, QStringLiteral("Eti"), QString());
  // The item names are also the keys of the map from TextosCertificacion, so a name changed on one
  // side only would print an empty text.
  for (const char* m : {"EtiPresentacion", "EtiTexto1", "EtiTexto2"}) Memo(QLatin1String(m), t.value(QLatin1String(m)));
  Etiqueta(QStringLiteral("EtiTexto3"), t.value(QStringLiteral("EtiTexto3")));
  for (const char* m : {"EtiTexto4", "EtiTexto5", "EtiTexto6"}) Memo(QLatin1String(m), t.value(QLatin1String(m)));
  if (perdidas) {
    Memo(QStringLiteral("EtiTexto7"), t.value(QStringLiteral("EtiTexto7")));
  } else {
    const auto& apl = D.Aplicacion;
    ImporteNoCero("EtiAResLeg", apl[0]);
    if (FondoComercio) ImporteNoCero("EtiFondoCom", apl[1]);
    ImporteNoCero("EtiAResEsp", apl[2]);
    ImporteNoCero("EtiAResVol", apl[3]);
    ImporteNoCero("EtiADiv", apl[4]);
    ImporteNoCero("EtiARem", apl[5]);
    ImporteNoCero("EtiACom", apl[6]);
    // The total is set even when it is zero, unlike the lines above it.
    Etiqueta(QStringLiteral("EtiTotDis"), ImporteATexto(true, apl[7]));
  }
  return informe;
}

QStringList RellenarMemoria(const TDatosDocumentoCuentas& D, const QString& RutaRave, int Ano, bool DosPuntos,
                            const std::function<void()>& Numerar) {
  const TTextosMemoria t = TextosMemoria(D, Ano, DosPuntos);
  // From 2013 there is one page more and the own funds text moves from page 4 to page 5. The
  // result amounts stay on page 5 in every year, so from 2013 that page carries both.
  const int ultima = Ano >= 2013 ? 6 : 5;
  const int fondos = Ano >= 2013 ? 5 : 4;
  // From 2010 the pages are named through the fixed alias of the format,
  // which keeps the year's project opened first.
  const QString alias = RutaRave.endsWith(QLatin1String("PYME"), Qt::CaseInsensitive) ? QStringLiteral("CUENTASPYME")
                                                                                       : QStringLiteral("CUENTASABR");
  SeleccionarInformeRave(RutaRave + QStringLiteral(",Memoria"), QString());
  QStringList paginas;
  for (int i = 1; i <= ultima; ++i) {
    const QString pagina = QStringLiteral("Pagina") + QString::number(i);
    SeleccionarInformeRave((Ano < 2010 ? RutaRave : alias) + QStringLiteral(",Memoria"), pagina);
    ProcesarInformeRave(7, QStringLiteral("Eti"), QString());
    if (i == 1) {
      Memo(QStringLiteral("EtiPresentacion"), t.Presentacion);
      if (Ano < 2010) {
        Memo(QStringLiteral("EtiIdentificacion"), t.Identificacion);
        Memo(QStringLiteral("EtiActividad"), t.Actividad);
        if (Ano >= 2009) Memo(QStringLiteral("Punto4"), t.Comparabilidad);
      } else {
        // From 2010 one item holds both texts, parted by a carriage return; before that each has
        // its own, and the comparability text is set for 2009 alone.
        Memo(QStringLiteral("EtiIdentificacion"), t.Identificacion + QChar(0x0D) + t.Actividad);
      }
    }
    if (i == fondos) Memo(QStringLiteral("EtiFondosPropios"), t.FondosPropios);
    if (i == 5) {
      ImporteNoCero("EtiPyG", D.Situacion[0]);
      ImporteNoCero("EtiImpSoc", D.Situacion[1]);
      ImporteNoCero("EtiAjuste", D.Situacion[2]);
      ImporteNoCero("EtiCas547", D.Situacion[3]);
      ImporteNoCero("EtiCas552", D.Situacion[4]);
    }
    // Numerar acts on the page selected in this turn of the loop, so it must run before the next
    // one is selected. It may be empty, and then the pages go unnumbered.
    if (Ano >= 2010 && Numerar) Numerar();
    paginas << pagina;
  }
  return paginas;
}

bool GenerarCertificacion(TEmisionCuentas& E) {
  if (IniciarPasoCuentas(QStringLiteral("Generando documento de certificación"))) return true;
  const TDatosDocumentoCuentas d = LeerDatosDocumentoCuentas(E.Periodo);
  // Missing dates only raise a warning; the certification is still printed.
  if (FaltanFechasCertificacion(d))
    MensajeAviso(QStringLiteral("Alguna de la fechas de la certificación no ha sido grabada"),
                 QStringLiteral("en el apartado de configuración de datos anuales"));
  // The closing date as yyyymmdd, 31 December 2023 giving 20231231, or 0 when no closing year is
  // set. Below, the page count recorded for the period takes precedence over the issue's own
  // total.
  const int fin = E.AnoFin ? E.AnoFin * 10000 + E.MesFin * 100 + E.DiaFin : 0;
  const QString informe = RellenarCertificacion(d, E.RutaRave, E.AnoInicio, E.FormatoPapel,
                                                d.Paginas ? d.Paginas : E.TotalPaginas, fin, E.Formato == 2);
  return ImprimirPaginasCuentas(E, informe, {QStringLiteral("Pagina1")}, QStringLiteral("LIBROC99"));
}

bool GenerarMemoria(TEmisionCuentas& E) {
  if (IniciarPasoCuentas(QStringLiteral("Generando documento de memoria"))) return true;
  const QStringList paginas =
      RellenarMemoria(LeerDatosDocumentoCuentas(E.Periodo), E.RutaRave, E.AnoInicio, true, [&E] {
        // The counter advances even when numbers are not printed, so E.NumeroPagina still reflects
        // these pages afterwards. With numbering on, page 12 of 40 reads "12/40".
        ++E.NumeroPagina;
        if (E.NumerarPaginas)
          Etiqueta(QStringLiteral("EtiPagina"),
                   QString::number(E.NumeroPagina) + QLatin1Char('/') + QString::number(E.TotalPaginas));
      });
  return ImprimirPaginasCuentas(E, QStringLiteral("Memoria"), paginas, QStringLiteral("LIBROC61"));
}

bool ConvertirMemoriaWord(TEmisionCuentas& E) { return Convertir(E, true); }

bool ConvertirCertificacionWord(TEmisionCuentas& E) { return Convertir(E, false); }

QList<QPair<QString, TPasoCuentas>> PasosDocumentosCuentas() {
  // Each part appears twice, printed and converted, and both routes use the same part name, so the
  // caller is expected to choose one by its name here.
  return {{QStringLiteral("GenerarCertificacion"), GenerarCertificacion},
          {QStringLiteral("GenerarMemoria"), GenerarMemoria},
          {QStringLiteral("ConvertirMemoriaWord"), ConvertirMemoriaWord},
          {QStringLiteral("ConvertirCertificacionWord"), ConvertirCertificacionWord}};
}
