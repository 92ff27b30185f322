// Grouping of supplier payments on the local engine and Firebird: picked
// payments that share supplier, due date, type and bank become one grouped
// payment for their total; the search leaves grouped members out; releasing
// a group frees its members with their own due dates and deletes it.

#include "ContabilizacionPrueba.h"
#include "accounting/AgrupacionPagos.h"
#include "data/Tablas.h"

namespace {

using namespace contabilizacion_prueba;

class AgrupacionPagos : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    for (const QString& s : SentenciasCrearTablaFichero(GetParam(), Tabla(28), tablas_catalogo::ColumnasInstaladas(28), false))
      bd->Conexion()->Ejecutar(s);
    Insertar(28, {"COD", "NOM"}, {"R", "Recibo domiciliado"});
    Insertar(415, {"COD", "NOM", "GRU", "SUB", "CTA", "TIP"}, {"400000001", "Suministros Vega", 4, 40, 400, 2});
    Insertar(6, {"EJE", "SER", "COD", "FEC", "FAC"}, {"2024", "FR", 1, 20240601, "P-1"});
    Insertar(6, {"EJE", "SER", "COD", "FEC", "FAC"}, {"2024", "FR", 2, 20240602, "P-2"});
    Insertar(6, {"EJE", "SER", "COD", "FEC", "FAC"}, {"2024", "FR", 3, 20240603, "P-3"});
    Pago(1, 1, "400000001", 20240630, "572000001", "R", 100.10, "*", "");
    Pago(2, 1, "400000001", 20240630, "572000001", "R", 200.22, "*", "*");
    Pago(3, 1, "400000001", 20240731, "572000001", "R", 50.00, "", "");
    Pago(3, 2, "400000002", 20240630, "572000001", "R", 10.00, "", "");
  }
  void Pago(int doc, int num, const char* prov, int ven, const char* banco, const char* tipo, double imp,
            const char* val, const char* lis) {
    Insertar(27, {"EJE", "SER", "DOC", "NUM", "TIP", "CLIPRO", "VEN", "COBPAG", "TIPVEN", "IMP", "VAL", "LIS"},
             {"2024", "FR", doc, num, 2, prov, ven, banco, tipo, imp, val, lis});
  }
  static QList<QPair<int, TPagoAgrupable>> Marcar(const QList<TPagoAgrupable>& l) {
    QList<QPair<int, TPagoAgrupable>> r;
    for (int i = 0; i < l.size(); ++i) r << qMakePair(i + 1, l[i]);
    return r;
  }
  static QStringList Claves(const QList<TPagoAgrupable>& l) {
    QStringList r;
    for (const TPagoAgrupable& p : l) r << QStringLiteral("%1/%2").arg(p.Documento).arg(p.Numero);
    return r;
  }
};

TEST_P(AgrupacionPagos, LaBusquedaAplicaLaSeleccion) {
  TSeleccionPagos s;
  s.Proveedor = QStringLiteral("400000001");
  const QList<TPagoAgrupable> todos = LocalizarVencimientos(s);
  EXPECT_EQ(Claves(todos), (QStringList{"1/1", "2/1", "3/1"}));
  ASSERT_FALSE(todos.isEmpty());
  EXPECT_EQ(todos[0].FechaFactura, 20240601);
  EXPECT_EQ(todos[0].Factura, QStringLiteral("P-1"));
  EXPECT_EQ(Centimos(todos[0].Importe), 10010);
  EXPECT_EQ(todos[0].NombreProveedor, QStringLiteral("Suministros Vega"));
  EXPECT_EQ(todos[0].NombreTipo, QStringLiteral("Recibo domiciliado"));
  const struct {
    int situacion, docIni, docFin;
    QStringList claves;
  } casos[] = {
      {2, 0, 0, {"1/1"}}, {3, 0, 0, {"2/1"}}, {1, 2, 0, {"2/1", "3/1"}}, {1, 0, 2, {"1/1", "2/1"}},
  };
  for (const auto& c : casos) {
    s.Situacion = c.situacion;
    s.DocumentoInicial = c.docIni;
    s.DocumentoFinal = c.docFin;
    EXPECT_EQ(Claves(LocalizarVencimientos(s)), c.claves) << c.situacion << " " << c.docIni << " " << c.docFin;
  }
}

TEST_P(AgrupacionPagos, AgruparYLiberarRestauraLosVencimientos) {
  TSeleccionPagos s;
  s.Proveedor = QStringLiteral("400000001");
  const QList<TRegistros> grupos = FormarGrupos(Marcar(LocalizarVencimientos(s)));
  // Two due on 30/06/2024 to the same bank; the third alone.
  ASSERT_EQ(grupos.size(), 2);
  EXPECT_EQ(grupos[0].NumeroRecibos, 2);
  EXPECT_EQ(Centimos(grupos[0].ImporteTotal), 30032);
  EXPECT_EQ(grupos[1].NumeroRecibos, 1);
  EXPECT_EQ(GrabarAgrupacion(grupos[0]), 1);

  EXPECT_EQ(Claves(LocalizarVencimientos(s)), QStringList{"3/1"});
  const QList<QVariantList> agrupado =
      Filas(27, "EJE,SER,DOC,NUM,TIP,CLIPRO,VEN,COBPAG,TIPVEN,IMP", "EJE,SER,DOC,NUM");
  ASSERT_EQ(agrupado.size(), 5);
  EXPECT_EQ(agrupado[0][0].toString().trimmed(), QStringLiteral("0"));
  EXPECT_EQ(agrupado[0][1].toString().trimmed(), QStringLiteral("44444"));
  EXPECT_EQ(agrupado[0][2].toInt(), 1);
  EXPECT_EQ(agrupado[0][3].toInt(), 1);
  EXPECT_EQ(agrupado[0][4].toInt(), 2000);
  EXPECT_EQ(agrupado[0][5].toString().trimmed(), QStringLiteral("400000001"));
  EXPECT_EQ(agrupado[0][6].toInt(), 20240630);
  EXPECT_EQ(agrupado[0][7].toString().trimmed(), QStringLiteral("572000001"));
  EXPECT_EQ(agrupado[0][8].toString().trimmed(), QStringLiteral("R"));
  EXPECT_EQ(Centimos(agrupado[0][9]), 30032);
  EXPECT_EQ(Claves(RecibosAgrupados(1)), (QStringList{"1/1", "2/1"}));
  EXPECT_EQ(Claves(LocalizarAgrupaciones(TSeleccionPagos())), QStringList{"1/1"});

  // A second group takes the next number.
  Pago(3, 3, "400000001", 20240731, "572000001", "R", 5.00, "", "");
  const QList<TRegistros> otros = FormarGrupos(Marcar(LocalizarVencimientos(s)));
  ASSERT_EQ(otros.size(), 1);
  EXPECT_EQ(GrabarAgrupacion(otros[0]), 2);

  LiberarAgrupacion(1);
  EXPECT_EQ(Claves(LocalizarVencimientos(s)), (QStringList{"1/1", "2/1"}));
  EXPECT_EQ(Claves(LocalizarAgrupaciones(TSeleccionPagos())), QStringList{"1/2"});
  // The members keep their own due dates and amounts.
  const QList<QVariantList> libres = Filas(27, "DOC,NUM,VEN,IMP,AGR", "EJE,SER,DOC,NUM");
  ASSERT_GE(libres.size(), 2);
  EXPECT_EQ(libres.value(1).value(2).toInt(), 20240630);
  EXPECT_EQ(Centimos(libres.value(1).value(3)), 10010);
  EXPECT_EQ(libres.value(1).value(4).toInt(), 0);
}

TEST_P(AgrupacionPagos, TiposDistintosNoSeAgrupan) {
  Pago(3, 3, "400000003", 20240630, "572000001", "R", 1.00, "", "");
  Pago(3, 4, "400000003", 20240630, "572000001", "T", 2.00, "", "");
  TSeleccionPagos s;
  s.Proveedor = QStringLiteral("400000003");
  const QList<TRegistros> grupos = FormarGrupos(Marcar(LocalizarVencimientos(s)));
  ASSERT_EQ(grupos.size(), 2);
  EXPECT_EQ(grupos[0].NumeroRecibos, 1);
  EXPECT_EQ(grupos[1].NumeroRecibos, 1);
}

// A number another workstation took (the grouped record is there) is skipped.
TEST_P(AgrupacionPagos, UnNumeroOcupadoNoSePisa) {
  Insertar(27, {"EJE", "SER", "DOC", "NUM", "TIP", "CLIPRO", "IMP"}, {"0", "44444", 1, 1, 2000, "400000009", 1.0});
  TSeleccionPagos s;
  s.Proveedor = QStringLiteral("400000001");
  const QList<TRegistros> grupos = FormarGrupos(Marcar(LocalizarVencimientos(s)));
  ASSERT_FALSE(grupos.isEmpty());
  EXPECT_EQ(GrabarAgrupacion(grupos[0]), 2);
  EXPECT_EQ(Filas(27, "CLIPRO", "EJE,SER,DOC,NUM").value(0).value(0).toString().trimmed(), QStringLiteral("400000009"));
}

INSTANTIATE_TEST_SUITE_P(Motores, AgrupacionPagos, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
