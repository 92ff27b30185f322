// The invoicing listing screen on the tiny ledger: the defaults of its
// first activation, the option table and title following the kind of
// invoices, the missing dates refused with the system's message, and the
// listing previewed with its quarters, its headings and a typed tax id
// normalised as the parties' are.

#include <gtest/gtest.h>

#include "controls/Entrada.h"
#include "ledger/books/P68.h"
#include "listings/data/Informe.h"
#include "recordbar/EntradaConsulta.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/PantallaLibroPrueba.h"

namespace {

using F68Facturacion = TPantallaLibroPrueba<TF68>;

TEST_F(F68Facturacion, LaPrimeraActivacionProponeElPeriodoYElTitulo) {
  EXPECT_EQ(p->Ejercicio->Valor().toString().trimmed(), "2015");
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20150101);
  EXPECT_EQ(p->Fechafinal->Valor().toInt(), 20151231);
  EXPECT_EQ(p->TipoFacturas->Valor().toInt(), 1);
  EXPECT_EQ(p->Ordenacion->Valor().toInt(), 1);
  EXPECT_EQ(p->GrupoFacturas->TabladeOpciones(), 28);
  EXPECT_EQ(p->AgruparNIF->Text().trimmed(), "*");
  EXPECT_TRUE(p->ConIVA->Text().trimmed().isEmpty());
  EXPECT_TRUE(p->Modelo347->Text().trimmed().isEmpty());
  EXPECT_EQ(p->FicheroSubcuentas, 415);
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Listado de facturación");
  p->TipoFacturas->setValor(2);
  p->TipoFacturasSalidaconCambio();
  EXPECT_EQ(p->GrupoFacturas->TabladeOpciones(), 13);
  p->GrupoFacturas->setValor(2);
  p->ComponerTituloFacturacion();
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Listado de facturación. Adq. intracomunitarias (Bienes)");
  // An unknown period leaves the dates as they were.
  p->FechaInicial->setValor(20150301);
  p->Ejercicio->setValor(QStringLiteral("1999"));
  p->CambiarPeriodoFacturacion();
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20150301);
}

TEST_F(F68Facturacion, SinFechasNoSeLeeNada) {
  for (TEntrada* f : {p->FechaInicial, p->Fechafinal}) {
    const int antes = f->Valor().toInt();
    f->setValor(0);
    Mensajes().Limpiar();
    p->Barra1Funcion(1);
    // One information window, with no second line.
    EXPECT_EQ(Mensajes().Textos().join('|').toStdString(),
              "Debe indicar las fechas de inicio y final para generar el listado|");
    EXPECT_TRUE(previews.isEmpty());
    f->setValor(antes);
  }
}

TEST_F(F68Facturacion, ListaLosTrimestresConSusCabeceras) {
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('|').toStdString();
  const QStringList t = Textos();
  const QString todo = t.join('|');
  for (const char* s : {"43000001", "Cliente A", "B12345678", "100,00", "1T", "4T", "Importe", "Facturas Expedidas",
                        "Del 01/01/2015 al 31/12/2015", "Importes sin I.V.A.", "Datos Trimestrales"})
    EXPECT_TRUE(todo.contains(QString::fromUtf8(s))) << s << " in " << todo.toStdString();
  EXPECT_EQ(p->Informe1->TextoDobleCabecera, TextoDobleCabeceraFacturacion());
  EXPECT_EQ(p->Informe1->FicheroDataSet, nullptr);
  // With VAT: the invoice's total.
  p->ConIVA->setText(QStringLiteral("*"));
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 2);
  const QString con = Textos().join('|');
  EXPECT_TRUE(con.contains("121,00")) << con.toStdString();
  EXPECT_TRUE(con.contains("Importes con I.V.A."));
}

struct CasoFiltro {
  const char* Nombre;
  const char* CIF;
  double Importe;
  int Tipo;
  bool Listado;
};
class F68Filtros : public TPantallaLibroPrueba<TF68>, public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(F68Filtros, ElClienteSeListaOSeDeja) {
  const CasoFiltro& c = GetParam();
  p->CIF->setText(QString::fromUtf8(c.CIF));
  p->Importe->setValor(c.Importe);
  p->TipoFacturas->setValor(c.Tipo);
  p->TipoFacturasSalidaconCambio();
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(Textos().join('|').contains(QStringLiteral("43000001")), c.Listado) << Textos().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, F68Filtros,
                         ::testing::Values(CasoFiltro{"NIFEscritoConGuion", "B-12345678", 0, 1, true},
                                           CasoFiltro{"NIFEnMinusculas", "b12345678", 0, 1, true},
                                           CasoFiltro{"OtroNIF", "A11111111", 0, 1, false},
                                           CasoFiltro{"UmbralIgualAlImporte", "", 100, 1, false},
                                           CasoFiltro{"UmbralPorDebajo", "", 99.99, 1, true},
                                           CasoFiltro{"Recibidas", "", 0, 2, false}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(F68Facturacion, OtrasFuncionesNoHacenNada) {
  p->Barra1Funcion(6);
  p->Barra1Funcion(0);
  EXPECT_TRUE(previews.isEmpty());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

}  // namespace
