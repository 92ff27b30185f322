#include "statements/ImpresionEstado.h"

#include <QStringList>

#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "app/InformesFastReport.h"
#include "app/InformesRave.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "platform/report/ModeloInforme.h"
#include "recordbar/BotonesBarra.h"
#include "statements/data/CambiosPatrimonio.h"
#include "statements/data/PatrimonioCooperativaNormal.h"

QStringList BotonesDocumentoEstado(int FuncionConfiguracion) {
  QStringList f{QStringLiteral("Diskette*Grabar Documento"), QStringLiteral("Borrado*Borrar Documento"),
                QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("BAR4*Listado por Impresora"),
                QStringLiteral("BAR6*Generación de Fichero PDF"), QStringLiteral("BAR29*Envío por Correo Electrónico")};
  while (f.size() < FuncionConfiguracion - 1) f << QStringLiteral("*");
  f << QStringLiteral("BAR40*Acceso a Configuración de Libros");
  return BotonesFunciones(f, QStringLiteral("*"));
}

bool ComprobarPaqueteEstado(const QString& Descarga) {
  if (ComprobarDescarga(Descarga)) return true;
  MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para listar el modelo"),
               QStringLiteral("Debe estar conectado a Internet para descargarlos"));
  return false;
}

void EmpresaPaginaEstado() {
  const TParametrosActual& p = ParametrosActual();
  const QStringList nombre = DividirTexto(p.Nombre, 25, 2);
  ProcesarInformeRave(1, QStringLiteral("EtiNif"), p.CIF);
  ProcesarInformeRave(1, QStringLiteral("EtiNombre1"), nombre.value(0));
  ProcesarInformeRave(1, QStringLiteral("EtiNombre2"), nombre.value(1));
}

TDatosCorreoInforme CorreoEstado(const QString& Informe, const QString& Paginas, const QString& Documento,
                                 const QString& Asunto) {
  return {.Informe = Informe, .Paginas = Paginas, .Documento = Documento, .Direccion = ParametrosActual().EMail,
          .Asunto = Asunto, .Dialogo = true};
}

void SalidaInformeEstado(int Formato, const QString& Informe, const QString& Documento, const QString& Asunto) {
  switch (Formato) {
    case 2: ProcesarInformeRave(3, Informe, QString()); break;
    case 3: ProcesarInformeRave(4, Informe, QString()); break;
    case 4: EnviarInformeRaveCorreo(CorreoEstado(Informe, QString(), Documento, Asunto)); break;
    default: break;
  }
}

void ListarPlantillaRejilla(const TMiembroPatrimonio& Miembro, int Ano, int Formato, const QString& Periodo,
                            const QMap<QString, const TEntrada*>& Casillas, bool AvisarEmpresa) {
  const TAplicacion* a = ObtenerAplicacion();
  const QString carpeta = a ? a->DiscoPrograma + a->RutaRaiz + Miembro.Carpeta : Miembro.Carpeta;
  const TParametrosActual& p = ParametrosActual();
  const QStringList nombre = DividirTexto(p.Nombre, 25, 2);
  {
    const TVentanaProceso proceso(QStringLiteral("Generando documento"), false);
    ProcesarInformeFastReport(0, QString(), QString());
    ProcesarInformeFastReport(27, QStringLiteral("Pagina1"), carpeta + Miembro.Informe + QStringLiteral(".fr3"));
    ProcesarInformeFastReport(0, QString(), QStringLiteral("Pagina1"));
    ProcesarInformeFastReport(2, QStringLiteral("Fondo"), carpeta + Miembro.Fondo + QStringLiteral(".JPG"));
    ProcesarInformeFastReport(7, QStringLiteral("Eti"), QString());
    const QMap<QString, QString> anos = AnosImpresosCooperativa(Ano);
    for (auto it = anos.cbegin(); it != anos.cend(); ++it) ProcesarInformeFastReport(7, it.key(), it.value());
    const int empresa = AvisarEmpresa ? 1 : 16;
    ProcesarInformeFastReport(empresa, QStringLiteral("EtiNif"), p.CIF);
    ProcesarInformeFastReport(empresa, QStringLiteral("EtiNombre1"), nombre.value(0));
    ProcesarInformeFastReport(empresa, QStringLiteral("EtiNombre2"), nombre.value(1));
    QStringList casillas;
    if (const TPaginaInforme* hoja = InformeFastReport().Pagina(PaginaActualFastReport()))
      for (const TElementoInforme& e : hoja->Elementos)
        if ((e.Tipo == TTipoElemento::Memo || e.Tipo == TTipoElemento::Texto) && e.Nombre.size() >= 7)
          casillas << e.Nombre.right(7);
    for (const QString& c : casillas) {
      const TEntrada* e = Casillas.value(c);
      if (!e) continue;
      const double v = e->Valor().toDouble();
      if (std::llround(v * 100) != 0) ProcesarInformeFastReport(1, QStringLiteral("Eti") + c, ImporteATexto(true, v));
    }
  }
  switch (Formato) {
    case 2:
      ProcesarInformeFastReport(3, QString(), QString());
      break;
    case 3:
      ProcesarInformeFastReport(4, QString(), QString());
      break;
    case 4:
      EnviarInformeFastReportCorreo(
          CorreoEstado(QString(), QString(), Miembro.NombrePdf + QString::number(Ano), Miembro.AsuntoCorreo + Periodo));
      break;
    default:
      break;
  }
  LiberarPaginasFastReport();
  ProcesarInformeFastReport(0, QString(), QString());
}
