#include "accounting/RecogidaFacturas.h"

#include "accounting/VentanaProceso.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"

namespace {

const QChar kSeparador(0x00FF);

QStringList Etiquetas(const QString& Serie, int Primera, int Numero) {
  QStringList etiquetas;
  for (int i = 0; i < Numero; ++i)
    etiquetas << QStringLiteral("Factura nº %1/%2").arg(Serie).arg(Primera + i);
  return etiquetas;
}

}  // namespace

QStringList EtiquetasFacturasEmitidas(int Numero) { return Etiquetas(QStringLiteral("LRA"), 328, Numero); }

QStringList EtiquetasFacturasRecibidas(int Numero) { return Etiquetas(QStringLiteral("OPE"), 122, Numero); }

int ContabilizarFase(const QString& Titulo, const QStringList& Etiquetas) {
  const TVentanaProceso ventana(Titulo, true);
  int mostradas = 0;
  for (const QString& etiqueta : Etiquetas) {
    ++mostradas;
    if (ActualizarMensajeProceso(etiqueta)) break;
    EsperarSegundos(1);
  }
  return mostradas;
}

QList<TLineaRecogida> LineasInformeRecogida(const TEntregaFacturas& Entrega) {
  QList<TLineaRecogida> lineas;
  const QString errores = QStringLiteral("Errores en el proceso");
  const struct {
    const char* documento;
    const char* factura;
  } fallos[] = {{"2014.2.23", "A-1051"}, {"2014.2.34", "B-2210"}, {"2014.2.36", "B-2231"}};
  int lin = 0;
  for (const auto& f : fallos)
    lineas << TLineaRecogida{1, ++lin, errores,
                             QStringLiteral("Documento %1. Nº factura %2. Cuenta de gastos no asignada")
                                 .arg(QString::fromLatin1(f.documento), QString::fromLatin1(f.factura))};
  const QString avisos = QStringLiteral("Avisos");
  const QString cliente = QStringLiteral("Se ha creado una nueva cuenta de cliente");
  const QString proveedor = QStringLiteral("Se ha creado una nueva cuenta de proveedor");
  const struct {
    const char* documento;
    bool cliente;
    const char* cuenta;
    const char* nombre;
  } nuevas[] = {{"2014.1.12", true, "43000323", "Comercial Berrocal, S.L."},
                {"2014.2.34", false, "40000112", "Suministros Ortega, S.A."},
                {"2014.1.34", true, "43000324", "Talleres Iruña, S.L."},
                {"2014.2.36", false, "40000113", "Papelería Lucena, S.L."}};
  lin = 0;
  for (const auto& n : nuevas)
    lineas << TLineaRecogida{2, ++lin, avisos,
                             QStringLiteral("Documento %1. %2. %3. %4")
                                 .arg(QString::fromLatin1(n.documento), n.cliente ? cliente : proveedor,
                                      QString::fromLatin1(n.cuenta), QString::fromUtf8(n.nombre))};
  for (int i = 1; i <= Entrega.Emitidas; ++i)
    lineas << TLineaRecogida{3, i, QStringLiteral("Facturas emitidas contabilizadas"),
                             QStringLiteral("Documento 2014.1.%1. Fra. nº LRA/%2").arg(11 + i).arg(327 + i)};
  for (int i = 1; i <= Entrega.Recibidas; ++i)
    lineas << TLineaRecogida{4, i, QStringLiteral("Facturas recibidas contabilizadas"),
                             QStringLiteral("Documento 2014.2.%1. Fra. nº %2").arg(30 + i).arg(111 + i)};
  return lineas;
}

TClientDataSet* CrearInformeRecogida(const QList<TLineaRecogida>& Lineas) {
  TClientDataSet* informe =
      CrearTablaMemoria(QStringLiteral("Informe193"), QStringLiteral("I_TIP*,I_LIN*,S50_ERR,S200_TEX"));
  informe->Open();
  for (const TLineaRecogida& l : Lineas) {
    const QString clave = QString::number(l.Tipo) + kSeparador + QString::number(l.Linea);
    InsertarRegistroConsulta(informe, clave);
    ModificarCampos(informe, clave, QStringLiteral("ERR,TEX"), l.Error + kSeparador + l.Texto);
  }
  return informe;
}
