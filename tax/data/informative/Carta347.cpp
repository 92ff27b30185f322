#include "tax/data/informative/Carta347.h"

#include "app/InformesFastReport.h"
#include "app/SalidasInformes.h"
#include "common/FuncionesFechas.h"
#include "data/Importes.h"
#include "platform/win/Rutas.h"

namespace {

void Poner(const QString& Item, const QString& Texto) { ProcesarInformeFastReport(1, Item, Texto); }

}  // namespace

void InicializarCarta347(RegistroCarta347& Registro) { Registro = RegistroCarta347(); }

QString PlantillaCarta347() {
  return BuscarSinMayusculas(RaizInformes(), QStringLiteral("ZIDUDU/MODELOS/MODELOCERTIF/C347.JSON"));
}

QString FraseEjercicioCarta347(int Ejercicio) {
  return QStringLiteral("sido durante el ejercicio ") + QString::number(Ejercicio) +
         QStringLiteral(" superior a 3.005,06 euros.");
}

QString ImporteCarta347(double Importe) { return ImporteATexto(true, Importe) + QStringLiteral(" €"); }

void ImprimirCarta347(RegistroCarta347 r) {
  // Letter 1 starts a run: the report is emptied.
  if (r.PaginasGrabacion.trimmed().toInt() == 1) ProcesarInformeFastReport(0, QString(), QString());
  for (int copia = 0; copia < r.Copias; ++copia) {
    // Without its template the letter stops here, with nothing output.
    const QString plantilla = PlantillaCarta347();
    if (plantilla.isEmpty() || !ProcesarInformeFastReport(27, QStringLiteral("Pagina1"), plantilla)) return;
    ProcesarInformeFastReport(0, QString(), QStringLiteral("Pagina") + r.PaginasGrabacion.trimmed());
    ProcesarInformeFastReport(7, QStringLiteral("Eti"), QString());
    Poner(QStringLiteral("EtiEmpresaNombre"), r.EmpresaNombre);
    Poner(QStringLiteral("EtiEmpresaDireccion"), r.EmpresaDireccion);
    Poner(QStringLiteral("EtiEmpresaPoblacion"), r.EmpresaPoblacion);
    Poner(QStringLiteral("EtiEmpresaProvincia"), r.EmpresaProvincia);
    Poner(QStringLiteral("EtiEmpresa"), r.Empresa);
    Poner(QStringLiteral("EtiDireccion"), r.Direccion);
    Poner(QStringLiteral("EtiPoblacion"), r.Poblacion);
    Poner(QStringLiteral("EtiProvincia"), r.Provincia);
    if (r.Codigo != 0) Poner(QStringLiteral("EtiCuenta"), QStringLiteral("CODIGO: ") + QString::number(r.Codigo));
    const TPartesFecha f = DescomponerFecha(r.Fecha);
    Poner(QStringLiteral("EtiFecha"), r.EmpresaPoblacion + QStringLiteral(", ") + QString::number(f.Dia) +
                                          QLatin1Char(' ') + NombreMes(f.Mes, false) + QLatin1Char(' ') +
                                          QString::number(f.Ano));
    Poner(QStringLiteral("EtiEjercicio"), FraseEjercicioCarta347(r.Ejercicio));
    Poner(QStringLiteral("EtiNIF"), r.NIF);
    Poner(QStringLiteral("EtiImporte"), ImporteCarta347(r.Importe));
    Poner(QStringLiteral("EtiImporte1"), ImporteCarta347(r.Importe1));
    Poner(QStringLiteral("EtiImporte2"), ImporteCarta347(r.Importe2));
    Poner(QStringLiteral("EtiImporte3"), ImporteCarta347(r.Importe3));
    Poner(QStringLiteral("EtiImporte4"), ImporteCarta347(r.Importe4));
    Poner(QStringLiteral("EtiFirma"), r.Firma);
    switch (r.ModoImpresion) {
      case miPantalla:
        ProcesarInformeFastReport(5, QString(), QString());
        break;
      case miImpresora:
        ProcesarInformeFastReport(3, QString(), QString());
        break;
      case miPDF:
        ProcesarInformeFastReport(4, QString(), QString());
        break;
      case miMail: {
        TDatosCorreoInforme d;
        d.Documento = QStringLiteral("CartaModelo347");
        d.Direccion = r.eMail;
        d.Asunto = r.Asunto;
        d.Cuerpo = r.Mensaje;
        EnviarInformeFastReportCorreo(d);
        break;
      }
      default:
        // miGrabarPDF keeps the filled page for the caller; the other
        // modes output nothing.
        break;
    }
  }
}
